#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The catalogue is whole: the template is what po/update writes from the program today;
every language of the languages' table (core/languages.tsv) but Italian has its PO file, and
no other language has one; each has exactly the template's messages, each translated and
none fuzzy, msgfmt --check finds no fault (a message with placeholders is flagged, so it
checks them), and every translation keeps the translators' rules
(catalogue_rules.py: the help's options and keys, placeholders, sentence ends, captions).

Usage: check_catalogue.py PO_FOLDER BUILD_DIR"""

import glob
import os
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import catalogue_rules  # noqa: E402
import po_file  # noqa: E402

failures = []


def fail(line):
    failures.append(line)
    print(f"FAIL: {line}", file=sys.stderr)


def ids(path):
    return {m.msgid for m in po_file.messages(path) if m.msgid and not m.obsolete}


def main(folder, build):
    template = os.path.join(folder, "zorbelio.pot")
    with tempfile.TemporaryDirectory() as work:
        fresh = os.path.join(work, "zorbelio.pot")
        subprocess.run([os.path.join(folder, "update"), "--check", fresh, build], check=True)
        with open(fresh, encoding="utf-8") as new, open(template, encoding="utf-8") as kept:
            if new.read() != kept.read():
                diff = subprocess.run(["diff", "-u", template, fresh], capture_output=True, text=True).stdout
                fail(f"po/zorbelio.pot is not what the program has now; run po/update:\n{diff[:3000]}")
    wanted = ids(template)
    codes = po_file.languages(folder)
    keys = catalogue_rules.read_keys(catalogue_rules.keys_path(folder))
    for language in sorted(set(keys) - {"*"} - set(codes)):
        fail(f"po/keys.tsv names keys in {language}, which core/languages.tsv does not list")
    for path in sorted(glob.glob(os.path.join(folder, "*.po"))):
        if os.path.basename(path)[:-len(".po")] not in codes:
            fail(f"po/{os.path.basename(path)} is the catalogue of a language that core/languages.tsv does not list")
    for code in codes:
        path = os.path.join(folder, f"{code}.po")
        if not os.path.exists(path):
            fail(f"core/languages.tsv names {code}, but po/{code}.po is missing")
            continue
        messages = [m for m in po_file.messages(path) if m.msgid]
        have = {m.msgid for m in messages if not m.obsolete}
        for missing in sorted(wanted - have):
            fail(f"po/{code}.po lacks {missing!r}")
        for stale in sorted(have - wanted):
            fail(f"po/{code}.po has {stale!r}, which the template no longer has")
        for m in messages:
            if m.obsolete:
                fail(f"po/{code}.po keeps an obsolete message: {m.msgid!r}")
            elif m.fuzzy:
                fail(f"po/{code}.po: fuzzy: {m.msgid!r}")
            elif not m.msgstr:
                fail(f"po/{code}.po: untranslated: {m.msgid!r}")
        checked = subprocess.run(
            ["msgfmt", "--check", "--statistics", "-o", os.devnull, path],
            capture_output=True, text=True, env=dict(os.environ, LC_ALL="C.UTF-8"),
        )
        said = checked.stderr.strip()
        if checked.returncode != 0 or re.search(r"fuzzy|untranslated|warning|error", said):
            fail(f"msgfmt --check on po/{code}.po: {said}")
        translations = {m.msgid: m.msgstr for m in messages if not m.obsolete and not m.fuzzy}
        for fault in catalogue_rules.faults(code, translations, keys):
            fail(f"po/{code}.po: {fault}")
    if failures:
        sys.exit(1)
    print(f"catalogue: {len(wanted)} messages, each translated in {', '.join(codes)}; msgfmt --check clean, the translators' rules kept")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])
