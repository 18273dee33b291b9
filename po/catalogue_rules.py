# SPDX-License-Identifier: GPL-3.0-or-later
"""The translators' rules, which the template's notes state and check_catalogue.py holds every
catalogue to: each rule takes one language's translations and says what breaks it, one line a
fault, empty when the language keeps it.

- the help keeps its synopsis, options, placeholder and program name as the source has them,
  each of its lines within a terminal's 80 columns;
- it names each key by one of that language's names for it (keys.tsv), and combines nothing
  else with +;
- a message keeps the placeholders of its source, as many times each;
- a message that ends a sentence in Italian ends one in its translation, and so does each of
  its lines that does (the help's paragraphs aside, which each language wraps anew);
- a message that names a button by its caption names it by the language's caption."""

import collections
import os
import re
import unicodedata

COLUMNS = 80
HELP_START = "Usage: zorbelio"
SYNOPSIS = "zorbelio [--fit] [--lingua CODE]"
OPTION_WITH_CODE = "--lingua CODE"
# The captions a message may name a button by.
CAPTIONS = ("PROVACI", "ESCI")
# What ends a sentence in the scripts the catalogue is written in, and what may follow it
# (a closing quotation mark or bracket).
SENTENCE_ENDS = ".!?…。！？।؟．"
CLOSERS = "\"'»”’)）」』"

PLACEHOLDER = re.compile(r"%[1-9]")
OPTION = re.compile(r"(?<![\w-])--?[a-z][a-z-]*")


def terminal_columns(text):
    """Columns a terminal gives the text: two for a wide or full-width character, none for a
    combining mark or a zero-width character, one for the rest."""
    columns = 0
    for c in text:
        if unicodedata.combining(c) or unicodedata.category(c) in ("Mn", "Me", "Cf"):
            continue
        columns += 2 if unicodedata.east_asian_width(c) in ("W", "F") else 1
    return columns


def read_keys(path):
    """The keys' names: {language: {key: [names]}}, "*" giving the source's keys and their
    names where a language gives none."""
    names = collections.defaultdict(dict)
    with open(path, encoding="utf-8") as rows:
        for number, row in enumerate(rows, 1):
            row = row.rstrip("\n")
            if not row.strip() or row.startswith("#"):
                continue
            fields = row.split("\t")
            if len(fields) != 3 or not all(fields):
                raise ValueError(f"{path}:{number}: not 'language<TAB>key<TAB>name|name': {row!r}")
            language, key, said = fields
            names[language][key] = said.split("|")
    return names


def keys_path(folder):
    return os.path.join(folder, "keys.tsv")


def _kind(c):
    """The script of a letter, a digit or a mark, by which a word ends: a Latin key's name is
    a word of its own beside CJK characters or a Korean particle ('Tab은'), not inside a
    longer Latin word; None for anything else."""
    if not (c.isalnum() or unicodedata.category(c).startswith("M")):
        return None
    if c.isdigit():
        return "LATIN"
    script = unicodedata.name(c, "").split(" ")[0]
    return "LATIN" if script == "COMBINING" else script


# Scripts whose words run on with no space, or take their particles with none (Korean): a key's
# name in them may run on into the next word.
RUN_ON = ("CJK", "HIRAGANA", "KATAKANA", "HANGUL")


def _names(text, name):
    """Whether the text names `name` as a word of its own: not inside a longer run of its
    kind's letters (a Korean particle may follow a Latin key's name, as 'Tab은')."""
    if _kind(name[0]) in RUN_ON:
        return name in text
    for found in re.finditer(re.escape(name), text):
        before = text[found.start() - 1] if found.start() else " "
        after = text[found.end()] if found.end() < len(text) else " "
        if _kind(before) != _kind(name[0]) and _kind(after) != _kind(name[-1]):
            return True
    return False


def _combined(text):
    """The keys combined with '+' in a text (KEY+KEY...): each the run of letters of one script
    on its side of a '+', and which side ('left' or 'right')."""
    found = []
    for plus in re.finditer(r"(?<=\S)\+(?=\S)", text):
        left, right = plus.start(), plus.end()
        kind = _kind(text[left - 1])
        while left > 0 and kind and _kind(text[left - 1]) == kind:
            left -= 1
        kind = _kind(text[right]) if right < len(text) else None
        while right < len(text) and kind and _kind(text[right]) == kind:
            right += 1
        found += [("left", text[left : plus.start()]), ("right", text[plus.end() : right])]
    return found


def _is_key(side, run, names):
    """Whether a run beside a '+' is one of the names: the whole run, or in a script that runs
    on, a name at its end beside the '+'."""
    if run in names or run.isdigit():
        return True
    if not run or _kind(run[0]) not in RUN_ON:
        return False
    return any(run.startswith(name) if side == "right" else run.endswith(name) for name in names)


def _sentence_end(text):
    """Whether the text ends a sentence, a closing quotation mark or bracket after its end aside."""
    last = text.rstrip().rstrip(CLOSERS)[-1:]
    return bool(last) and last in SENTENCE_ENDS


def help_faults(source, help_text, keys):
    """The help's faults: its synopsis, options and placeholder, its lines' width, and its keys'
    names."""
    faults = []
    if SYNOPSIS not in help_text.split("\n", 1)[0]:
        faults.append(f"the help's first line lacks the synopsis {SYNOPSIS!r} as written: {help_text.splitlines()[0]!r}")
    wanted, given = sorted(set(OPTION.findall(source))), sorted(set(OPTION.findall(help_text)))
    if wanted != given:
        faults.append(f"the help's options are {given}, not the source's {wanted}")
    if help_text.count(OPTION_WITH_CODE) != source.count(OPTION_WITH_CODE):
        faults.append(f"the help writes {OPTION_WITH_CODE!r} {help_text.count(OPTION_WITH_CODE)} times, "
                      f"the source {source.count(OPTION_WITH_CODE)}: the option and its code stay as written")
    for line in help_text.split("\n"):
        if terminal_columns(line) > COLUMNS:
            faults.append(f"a help line takes {terminal_columns(line)} columns, over {COLUMNS}: {line!r}")
    allowed = set()
    for key in keys["*"]:
        if not _names(source, key):
            faults.append(f"keys.tsv names the key {key!r}, which the source's help does not")
            continue
        names = keys["language"].get(key, keys["*"][key])
        allowed.update(names)
        if not any(_names(help_text, name) for name in names):
            faults.append(f"the help names the key {key} by none of its names here, {' or '.join(names)}")
    for side, run in _combined(help_text):
        if not _is_key(side, run, allowed):
            faults.append(f"{run!r} is combined with '+' but is none of the keys' names here ({', '.join(sorted(allowed))})")
    return faults


def message_faults(source, translation, captions, lines_kept=True):
    """A message's faults: its placeholders, its sentence ends and the captions it names."""
    faults = []
    wanted = collections.Counter(PLACEHOLDER.findall(source))
    given = collections.Counter(PLACEHOLDER.findall(translation))
    if wanted != given:
        faults.append(f"placeholders {dict(given) or 'none'}, where the source has {dict(wanted) or 'none'}: {source!r}")
    if _sentence_end(source) and not _sentence_end(translation):
        faults.append(f"does not end its sentence, as its source does: {translation!r}")
    source_lines, lines = source.split("\n"), translation.split("\n")
    if lines_kept and len(source_lines) == len(lines) > 1:
        for number, (was, line) in enumerate(zip(source_lines, lines), 1):
            if _sentence_end(was) and not _sentence_end(line):
                faults.append(f"its line {number} does not end its sentence, as the source's does: {line!r}")
    for caption in CAPTIONS:
        named = captions.get(caption)
        if named and _names(source, caption) and named not in translation:
            faults.append(f"names the button {caption} but not by its caption here, {named!r}: {translation!r}")
    return faults


def faults(language, translations, keys):
    """Every fault of one language's translations ({Italian or English id: translation})."""
    captions = {caption: translations.get(caption) for caption in CAPTIONS}
    found = []
    for source, translation in translations.items():
        if not source or not translation:
            continue
        if source.startswith(HELP_START):
            per_language = {"*": keys.get("*", {}), "language": keys.get(language, {})}
            found += help_faults(source, translation, per_language)
        # The help's paragraphs are wrapped anew in each language; the messages keep their lines.
        found += message_faults(source, translation, captions, lines_kept=not source.startswith(HELP_START))
    return found
