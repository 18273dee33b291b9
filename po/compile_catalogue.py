#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the compiled catalogue, a C++ source, from the PO files of every language of the
languages' table (core/languages.tsv) but Italian: each language's translated messages,
sorted by their Italian, for the core. A translation that breaks the translators' rules
(catalogue_rules.py) fails the build, so that every change of po/ is checked as it is built.

Usage: compile_catalogue.py PO_FOLDER OUTPUT.cpp"""

import sys

import catalogue_rules
import po_file


def literal(text):
    """A C++ string literal of UTF-8 text."""
    escaped = text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n").replace("\t", "\\t")
    return f'"{escaped}"'


def main(folder, output):
    parts = [
        "// Written by po/compile_catalogue.py from po/*.po: not to be edited.",
        '#include "translations.h"',
        "",
        "#include <array>",
        "",
        "namespace zorbelio::catalogue {",
        "",
        "namespace {",
    ]
    codes = po_file.languages(folder)
    keys = catalogue_rules.read_keys(catalogue_rules.keys_path(folder))
    faults = []
    for code in codes:
        # What msgfmt would compile: translated, not fuzzy, not obsolete, not the header.
        kept = sorted(
            {
                m.msgid.encode(): m
                for m in po_file.messages(f"{folder}/{code}.po")
                if m.msgid and m.msgstr and not m.fuzzy and not m.obsolete and m.context is None
            }.items()
        )
        faults += [f"po/{code}.po: {fault}" for fault in catalogue_rules.faults(code, {m.msgid: m.msgstr for _, m in kept}, keys)]
        parts.append(f"constexpr std::array<Translation, {len(kept)}> {code}{{{{")
        parts += [f"    {{{literal(m.msgid)}, {literal(m.msgstr)}}}," for _, m in kept]
        parts.append("}};")
    if faults:
        sys.exit("compile_catalogue.py: translations that break the translators' rules (po/zorbelio.pot's notes):\n"
                 + "\n".join(faults))
    parts += ["", "}  // namespace", "", "std::span<const Translation> translationsOf(Language language) {"]
    parts.append("    const std::string_view code = info(language).code;")
    parts += [f'    if (code == "{code}") return {code};' for code in codes]
    parts += ["    return {};", "}", "", "}  // namespace zorbelio::catalogue", ""]
    po_file.table(folder).write_if_changed(output, "\n".join(parts))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])
