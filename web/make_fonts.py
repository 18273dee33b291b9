#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page's fonts: subsets of the Debian fonts the desktop draws with, as WOFF2.

Each is cut to the characters the program shows in it: the digits for the table's numbers
(Liberation Sans Bold, for Arial), the Italian texts (DejaVu Sans Bold and Oblique, for
Verdana), and the 32 pictographs (Symbola, and Lohit Devanagari for om), read from the core's
own table of them so that the two never part.

Usage: make_fonts.py PICTOGRAPHS_CPP OUTPUT_DIR
"""
import logging
import os
import re
import sys

from fontTools import subset

logging.getLogger("fontTools").setLevel(logging.ERROR)  # its notes on tables it drops

FONTS = "/usr/share/fonts/truetype"
OM = 0x0950

# Printable ASCII, and the Latin-1 letters the Italian texts use (è, é, ù, à, ì, ò and their capitals).
TEXT = [*range(0x20, 0x7F), *range(0xC0, 0x100)]


def cut(source, codepoints, target, family):
    options = subset.Options()
    options.flavor = "woff2"
    options.layout_features = ["kern", "liga"]
    options.name_IDs = ["*"]  # the licence and copyright names stay with the font
    options.notdef_outline = True
    options.hinting = False
    font = subset.load_font(source, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=codepoints)
    subsetter.subset(font)
    # A subset is a modified version: it goes by a name of its own (the Open Font Licence
    # reserves the original's), keeping the copyright and licence records.
    for record in font["name"].names:
        if record.nameID in (1, 3, 4, 16):
            record.string = family
        elif record.nameID == 6:
            record.string = family.replace(" ", "")
    subset.save_font(font, target, options)


def main():
    pictographs_cpp, out = sys.argv[1], sys.argv[2]
    with open(pictographs_cpp, encoding="utf-8") as f:
        codes = [int(c, 16) for c in re.findall(r"U'\\[uU]([0-9A-Fa-f]{4,8})'", f.read())]
    if len(codes) != 32:
        sys.exit(f"make_fonts.py: {len(codes)} pictographs in {pictographs_cpp}, not 32")
    os.makedirs(out, exist_ok=True)
    cut(f"{FONTS}/liberation/LiberationSans-Bold.ttf", [0x20, *range(0x30, 0x3A)], f"{out}/zorbelio-arial-bold.woff2",
        "Zorbelio Arial")
    cut(f"{FONTS}/dejavu/DejaVuSans-Bold.ttf", TEXT, f"{out}/zorbelio-verdana-bold.woff2", "Zorbelio Verdana")
    cut(f"{FONTS}/dejavu/DejaVuSans-Oblique.ttf", TEXT, f"{out}/zorbelio-verdana-oblique.woff2", "Zorbelio Verdana")
    cut(f"{FONTS}/ancient-scripts/Symbola_hint.ttf", [c for c in codes if c != OM], f"{out}/zorbelio-symbols.woff2",
        "Zorbelio Symbols")
    cut(f"{FONTS}/lohit-devanagari/Lohit-Devanagari.ttf", [OM], f"{out}/zorbelio-om.woff2", "Zorbelio Om")


if __name__ == "__main__":
    main()
