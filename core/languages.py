#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The languages' table (languages.tsv) and its scripts' (scripts.tsv), read and checked once,
and what is made from them: the core's header of the languages and the scripts, the codes the
build and the catalogue's tools go through, and the lists in English of the manual page, the
README and the package's description. Its write_if_changed is how every generator of the
core's and the catalogue's sources writes, so that an output the same as before is left as it
is, and nothing after it is built again.

Usage: languages.py header OUT.h         the core's language_table.h
       languages.py codes                every language's code, one a line, the program's own first
       languages.py catalogues           the codes of the languages with a PO file (all but the first)
       languages.py manual IN OUT        the manual page, its @LANGUAGES@ line made the list of --lingua
"""
import dataclasses
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
LANGUAGES = os.path.join(HERE, "languages.tsv")
SCRIPTS = os.path.join(HERE, "scripts.tsv")

IDENTIFIER = re.compile(r"[a-z][a-z0-9]*")
CODE = re.compile(r"[a-z]{2,3}(_[A-Z]{2})?")
TAG = re.compile(r"[a-z]{2,3}(-[A-Za-z0-9]{2,8})+")


@dataclasses.dataclass(frozen=True)
class Script:
    name: str
    family: str | None  # None: the texts' own face draws it
    english: str


@dataclasses.dataclass(frozen=True)
class Language:
    code: str
    enumerator: str
    name: str
    english: str
    script: str
    direction: str
    tag: str | None  # None: the code is its tag

    @property
    def right_to_left(self):
        return self.direction == "rtl"


def _rows(path, columns):
    """The table's rows as dictionaries of its columns, with where each stands."""
    with open(path, encoding="utf-8") as lines:
        numbered = [(n, line.rstrip("\n")) for n, line in enumerate(lines, 1)]
    numbered = [(n, line) for n, line in numbered if line.strip() and not line.startswith("#")]
    if not numbered:
        raise ValueError(f"{path}: no header line")
    header = numbered[0][1].split("\t")
    if sorted(header) != sorted(columns):
        raise ValueError(f"{path}:{numbered[0][0]}: the columns are {', '.join(columns)}, not {', '.join(header)}")
    rows = []
    for n, line in numbered[1:]:
        fields = line.split("\t")
        if len(fields) != len(header) or not all(field.strip() == field and field for field in fields):
            raise ValueError(f"{path}:{n}: not {len(header)} fields, one tab between two, none empty: {line!r}")
        rows.append((f"{path}:{n}", dict(zip(header, fields))))
    return rows


def _unique(rows, column, where):
    seen = set()
    for place, row in rows:
        if row[column] in seen:
            raise ValueError(f"{place}: a second row of the {column} {row[column]!r} in {where}")
        seen.add(row[column])


def scripts(path=SCRIPTS):
    rows = _rows(path, ["script", "family", "english"])
    _unique(rows, "script", path)
    for place, row in rows:
        if not IDENTIFIER.fullmatch(row["script"]):
            raise ValueError(f"{place}: {row['script']!r} is not a name in lower case")
    return [Script(row["script"], None if row["family"] == "-" else row["family"], row["english"]) for _, row in rows]


def languages(path=LANGUAGES, scripts_path=SCRIPTS):
    known = {script.name for script in scripts(scripts_path)}
    rows = _rows(path, ["code", "enumerator", "name", "english", "script", "direction", "tag"])
    for column in ("code", "enumerator"):
        _unique(rows, column, path)
    for place, row in rows:
        faults = []
        if not CODE.fullmatch(row["code"]):
            faults.append(f"the code {row['code']!r} is not a catalogue's (ISO 639-1, and _REGION)")
        if not IDENTIFIER.fullmatch(row["enumerator"]):
            faults.append(f"the enumerator {row['enumerator']!r} is not a name in lower case")
        if row["script"] not in known:
            faults.append(f"the script {row['script']!r} has no row in {scripts_path}")
        if row["direction"] not in ("ltr", "rtl"):
            faults.append(f"the direction is ltr or rtl, not {row['direction']!r}")
        if row["tag"] != "-" and not TAG.fullmatch(row["tag"]):
            faults.append(f"the tag {row['tag']!r} is not a BCP 47 tag with a region or a script")
        if faults:
            raise ValueError(f"{place}: " + "; ".join(faults))
    if not rows:
        raise ValueError(f"{path}: no language")
    return [Language(**{**row, "tag": None if row["tag"] == "-" else row["tag"]}) for _, row in rows]


def catalogues(path=LANGUAGES):
    """The codes of the languages with a PO file: every one but the program's own, the first."""
    return [language.code for language in languages(path)[1:]]


def _literal(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def header():
    """language_table.h: the enumerators, `languages` and `scripts`, which language.h includes."""
    rows, kinds = languages(), scripts()
    lines = [
        "// Written by core/languages.py from core/languages.tsv and core/scripts.tsv: not to be edited.",
        "// The languages and their scripts, in the tables' order; language.h includes it, after",
        "// LanguageInfo and ScriptInfo.",
        "#pragma once",
        "",
        "#include <array>",
        "#include <cstdint>",
        "",
        "namespace zorbelio {",
        "",
        "enum class Language : std::uint8_t {",
    ]
    for row in rows:
        note = f"  // {row.english}" if row.english.lower() != row.enumerator else ""
        lines.append(f"    {row.enumerator},{note}")
    lines += ["};", "", "enum class Script : std::uint8_t { " + ", ".join(kind.name for kind in kinds) + " };", ""]
    lines.append(f"inline constexpr std::array<LanguageInfo, {len(rows)}> languages{{{{")
    for row in rows:
        fields = [f"Language::{row.enumerator}", _literal(row.code), _literal(row.name), f"Script::{row.script}"]
        if row.tag:
            fields += ["true" if row.right_to_left else "false", _literal(row.tag)]
        elif row.right_to_left:
            fields.append("true")
        lines.append("    {" + ", ".join(fields) + "},")
    lines += ["}};", ""]
    lines.append(f"inline constexpr std::array<ScriptInfo, {len(kinds)}> scripts{{{{")
    for kind in kinds:
        family = _literal(kind.family) if kind.family else "nullptr"
        lines.append(f"    {{Script::{kind.name}, {_literal(kind.name)}, {family}}},")
    lines += ["}};", "", "}  // namespace zorbelio", ""]
    return "\n".join(lines)


def _listed(items):
    """English's list: "a, b and c"."""
    return items[0] if len(items) == 1 else ", ".join(items[:-1]) + " and " + items[-1]


def manual_languages():
    """The manual page's list of --lingua's codes, each with its language in English."""
    rows = languages()
    lines = []
    for k, row in enumerate(rows):
        notes = (["the program's own"] if k == 0 else []) + (["right to left"] if row.right_to_left else [])
        end = "." if k == len(rows) - 1 else " or" if k == len(rows) - 2 else ","
        lines += [f".B {row.code}", row.english + (f" ({', '.join(notes)})" if notes else "") + end]
    return "\n".join(lines)


def readme_table():
    """The README's table: the languages of each script, with the family that draws it."""
    rows, kinds = languages(), {kind.name: kind for kind in scripts()}
    lines = ["| code | language | script | drawn with |", "|---|---|---|---|"]
    for script in dict.fromkeys(row.script for row in rows[1:]):
        of = [row for row in rows[1:] if row.script == script]
        codes = " ".join(f"`{row.code}`" for row in of)
        names = ", ".join(row.english + (", right to left" if row.right_to_left else "") for row in of)
        family = kinds[script].family or "the texts' own face"
        lines.append(f"| {codes} | {names} | {kinds[script].english} | {family} |")
    return "\n".join(lines)


def package_languages():
    """The package description's sentence of the languages, as Debian's lines of a description
    (a space, then at most 72 columns)."""
    rows = languages()
    text = (f"All its texts are in {rows[0].english}, and in {_listed([row.english for row in rows[1:]])} when "
            "asked, on its first screen or on the command line.")
    lines, line = [], ""
    for word in text.split(" "):
        if line and len(line) + 1 + len(word) > 72:
            lines.append(" " + line)
            line = word
        else:
            line = f"{line} {word}" if line else word
    return "\n".join(lines + [" " + line])


def write_if_changed(path, text):
    """Writes the file unless it holds the text already, so that what depends on it is not redone."""
    try:
        with open(path, encoding="utf-8") as old:
            if old.read() == text:
                return
    except FileNotFoundError:
        pass
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)


def main(arguments):
    command = arguments[:1]
    if command == ["header"] and len(arguments) == 2:
        write_if_changed(arguments[1], header())
    elif command == ["codes"] and len(arguments) == 1:
        print("\n".join(language.code for language in languages()))
    elif command == ["catalogues"] and len(arguments) == 1:
        print("\n".join(catalogues()))
    elif command == ["manual"] and len(arguments) == 3:
        with open(arguments[1], encoding="utf-8") as template:
            page = template.read()
        if page.count("\n@LANGUAGES@\n") != 1:
            sys.exit(f"languages.py: {arguments[1]} has no line @LANGUAGES@")
        write_if_changed(arguments[2], page.replace("\n@LANGUAGES@\n", "\n" + manual_languages() + "\n"))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    try:
        main(sys.argv[1:])
    except ValueError as fault:
        sys.exit(f"languages.py: {fault}")
