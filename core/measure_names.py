#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the core's measured_name_widths.h: each language's own name as the choice of language
prints it, in ems of its family's bold (of its one style where it has no bold, which the faces
embolden), the whole name and its widest word, from the installed font's advances, in
thousandths of an em, each rounded up to hundredths. The names and their families are the
core's facts (write_facts).

Usage: measure_names.py FACTS.json OUT.h
"""
import json
import math
import os
import sys

from fontTools import ttLib

from languages import write_if_changed

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "fonts"))
import subsets  # noqa: E402  (the installed fonts, as the faces' font cuts find them)


def font_of(installed, family):
    """The installed TrueType font of the family, bold where it has a bold."""
    found = installed.get((family, "Bold")) or installed.get((family, "Regular"))
    if found is None:
        sys.exit(f"measure_names.py: no installed font of {family}, in Bold or Regular, under {subsets.FONTS}")
    return ttLib.TTFont(found[0], lazy=True, fontNumber=found[1])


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
    installed = subsets.installed()
    fonts = {family: font_of(installed, family) for family in {language["nameFamily"] for language in languages}}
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
