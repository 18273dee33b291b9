#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the core's measured_name_widths.h: each language's own name as the choice of language
prints it, in ems of its family's bold (of its one style where it has no bold, which the faces
embolden), the whole name and its widest word, from the installed font's advances, in
thousandths of an em, each rounded up to hundredths. The names and their families are the
core's facts (write_facts).

Usage: measure_names.py FACTS.json OUT.h
"""
import glob
import json
import math
import sys

from fontTools import ttLib

from languages import write_if_changed

FONTS = "/usr/share/fonts"


def font_of(family):
    """The installed TrueType font of the family, bold where it has a bold, as its name table
    names them: its typographic family and style, else its legacy ones."""
    styles = {}
    for path in sorted(glob.glob(f"{FONTS}/**/*.tt[fc]", recursive=True)):
        collection = path.endswith(".ttc")
        for number in range(len(ttLib.TTCollection(path, lazy=True).fonts) if collection else 1):
            font = ttLib.TTFont(path, lazy=True, fontNumber=number)
            named = font["name"]
            if (named.getDebugName(16) or named.getDebugName(1)) == family:
                styles.setdefault(named.getDebugName(17) or named.getDebugName(2), font)
    found = styles.get("Bold") or styles.get("Regular")
    if found is None:
        sys.exit(f"measure_names.py: no installed font of {family}, in Bold or Regular, under {FONTS}")
    return found


def hundredths(font, text):
    """The text's advance in ems, rounded to thousandths, then up to hundredths."""
    cmap, metrics = font.getBestCmap(), font["hmtx"]
    missing = [c for c in text if ord(c) not in cmap]
    if missing:
        sys.exit(f"measure_names.py: {font.reader.file.name} has no {' '.join(missing)} (for {text!r})")
    thousandths = round(sum(metrics[cmap[ord(c)]][0] for c in text) * 1000 / font["head"].unitsPerEm)
    return math.ceil(thousandths / 10) / 100


def main(facts_path, out):
    with open(facts_path, encoding="utf-8") as f:
        languages = json.load(f)["languages"]
    fonts = {family: font_of(family) for family in {language["nameFamily"] for language in languages}}
    lines = [
        "// Written by core/measure_names.py from the core's facts and the installed fonts: not to be edited.",
        "// name_widths.h includes it, after language.h.",
        "#pragma once",
        "",
        "namespace zorbelio {",
        "",
        "inline constexpr NameWidth nameWidths[] = {",
    ]
    for k, language in enumerate(languages):
        font, name = fonts[language["nameFamily"]], language["name"]
        whole, widest = hundredths(font, name), max(hundredths(font, word) for word in name.split(" "))
        lines.append(f"    {{languages[{k}].language, {whole:.2f}, {widest:.2f}}},  // {language['code']}")
    lines += ["};", "", "}  // namespace zorbelio", ""]
    write_if_changed(out, "\n".join(lines))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])
