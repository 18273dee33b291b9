# SPDX-License-Identifier: GPL-3.0-or-later
"""Subsets of the installed Debian fonts, as both faces cut them at build time: the page its
fonts (web/make_fonts.py), the desktop the font of the choice of language's Chinese, Japanese
and Korean names (desktop/names_font.py). installed() finds each installed TrueType font by
its family and style; cut() writes a subset of one under a family name of its own."""
import logging
import os
import sys

from fontTools import subset, ttLib
from fontTools.ttLib.woff2 import WOFF2FlavorData

logging.getLogger("fontTools").setLevel(logging.ERROR)  # its notes on tables it drops

FONTS = "/usr/share/fonts"


def installed():
    """Every installed TrueType font by (family, style), as its name table gives them: its file
    and its number there (a collection, .ttc, holds several)."""
    found = {}
    for folder, _, names in sorted(os.walk(FONTS)):
        for name in sorted(names):
            if not name.lower().endswith((".ttf", ".ttc")):
                continue
            path = os.path.join(folder, name)
            try:
                count = len(ttLib.TTCollection(path, lazy=True).fonts) if name.lower().endswith(".ttc") else 1
                for number in range(count):
                    table = ttLib.TTFont(path, lazy=True, fontNumber=number)["name"]
                    family = table.getDebugName(16) or table.getDebugName(1)
                    style = table.getDebugName(17) or table.getDebugName(2)
                    found.setdefault((family, style), (path, number))
            except Exception:  # pylint: disable=broad-except  # a broken file is no candidate
                continue
    return found


def cut(source, codepoints, target, family, features, flavor="woff2"):
    source, number = source
    options = subset.Options()
    options.font_number = number
    options.flavor = flavor
    if features != ["shaping"]:
        options.layout_features = features
    options.name_IDs = ["*"]  # the licence and copyright names stay with the font
    options.notdef_outline = True
    options.hinting = False
    font = subset.load_font(source, options)
    missing = sorted(set(codepoints) - set(font.getBestCmap()))
    if missing:
        sys.exit(f"{os.path.basename(sys.argv[0])}: {source} has no {', '.join(f'U+{code:04X}' for code in missing)} (for {target})")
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
    if flavor == "woff2":
        # WOFF2's transform of the horizontal metrics too, which leaves out each glyph's left
        # side bearing where its outline's own left edge gives it: fewer bytes, the same font.
        font.flavorData = WOFF2FlavorData(transformedTables={"glyf", "loca", "hmtx"})
    subset.save_font(font, target, options)
