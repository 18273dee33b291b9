# SPDX-License-Identifier: GPL-3.0-or-later
"""Subsets of the installed Debian fonts, as both faces cut them at build time: the page its
fonts (web/make_fonts.py), the desktop the font of the choice of language's Chinese, Japanese
and Korean names (desktop/names_font.py). installed() finds each installed TrueType font by
its family and style; cut() writes a subset of one under a family name of its own: of the
code points it is given, or, given a first frame's texts as well, of only the glyphs HarfBuzz
goes through as it shapes them with the whole font (hb-shape), so long as the cut shapes them
to the same glyphs in the same places, and else of every glyph its letters may become."""
import logging
import os
import re
import subprocess
import sys
import tempfile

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


def runs(texts, codepoints):
    """The pieces of the texts that a browser shapes with the cut: each run of its letters (the
    others go to another font), and each word of it too (a browser may shape word by word)."""
    letters = "".join(re.escape(chr(code)) for code in sorted(codepoints))
    pieces = set()
    for text in texts:
        for run in re.findall(f"[{letters}]+", text):
            pieces.add(run)
            pieces.update(word for word in run.split(" ") if word)
    return sorted(pieces)


def shaped(path, number, piece, trace=False):
    """hb-shape's answer for the piece in that font: its glyphs, by number, with their places;
    with trace, every glyph of every step of the shaping as well."""
    options = ["--trace"] if trace else []
    done = subprocess.run(["hb-shape", f"--face-index={number}", "--no-glyph-names", "--no-clusters", *options,
                           path, piece], capture_output=True, text=True, check=True)
    if not trace:
        return done.stdout.strip()
    answer = done.stdout + done.stderr  # the steps: on standard output in older HarfBuzz, standard error in newer
    return {int(glyph) for buffer in re.findall(r"\[([^\]]*)\]", answer)
            for glyph in re.findall(r"(?:^|\|)(\d+)", buffer)}


def subset_font(source, options, codepoints, glyphs=None):
    font = subset.load_font(source[0], options)
    subsetter = subset.Subsetter(options)
    if glyphs is None:
        subsetter.populate(unicodes=codepoints)
    else:
        order = font.getGlyphOrder()
        subsetter.populate(glyphs=[order[glyph] for glyph in glyphs], unicodes=codepoints)
    subsetter.subset(font)
    return font


def same_shapes(source, font, pieces):
    """The cut shapes every piece as the whole font does: the same glyphs (by name), the same
    places."""
    whole_order = ttLib.TTFont(source[0], fontNumber=source[1], lazy=True).getGlyphOrder()
    cut_order = font.getGlyphOrder()
    with tempfile.NamedTemporaryFile(suffix=".ttf") as saved:
        font.flavor = None
        font.save(saved.name)
        saved.flush()

        def named(answer, order):
            return re.sub(r"(^\[|\|)(\d+)", lambda m: m.group(1) + order[int(m.group(2))], answer)
        return all(named(shaped(source[0], source[1], piece), whole_order) ==
                   named(shaped(saved.name, 0, piece), cut_order) for piece in pieces)


def first_frame_cut(source, options, codepoints, texts):
    """The cut of only the glyphs the texts' shaping goes through, its steps' too (a conjunct's
    half forms on the way), and the rules among them alone; None if it shapes them otherwise
    than the whole font."""
    pieces = runs(texts, codepoints)
    glyphs = {0}.union(*(shaped(source[0], source[1], piece, trace=True) for piece in pieces))
    options.layout_closure = False
    try:
        font = subset_font(source, options, codepoints, glyphs)
    finally:
        options.layout_closure = True
    return font if same_shapes(source, font, pieces) else None


def cut_options(source, features=("shaping",), flavor="woff2"):
    """How every cut is made: of the source's font in its file, with the layout features given
    ("shaping": those fontTools keeps to shape every script), all its names, no hinting."""
    options = subset.Options()
    options.font_number = source[1]
    options.flavor = flavor
    if list(features) != ["shaping"]:
        options.layout_features = list(features)
    options.name_IDs = ["*"]  # the licence and copyright names stay with the font
    options.notdef_outline = True
    options.hinting = False
    return options


def cut(source, codepoints, target, family, features, texts=None, flavor="woff2"):
    options = cut_options(source, features, flavor)
    missing = sorted(set(codepoints) - set(ttLib.TTFont(source[0], fontNumber=source[1], lazy=True).getBestCmap()))
    if missing:
        sys.exit(f"{os.path.basename(sys.argv[0])}: {source[0]} has no {', '.join(f'U+{code:04X}' for code in missing)} "
                 f"(for {target})")
    font = first_frame_cut(source, options, codepoints, texts) if texts else None
    if font is None:
        font = subset_font(source, options, codepoints)
    # A subset is a modified version: it goes by a name of its own (the Open Font Licence
    # reserves the original's), keeping the copyright and licence records.
    for record in font["name"].names:
        if record.nameID in (1, 3, 4, 16):
            record.string = family
        elif record.nameID == 6:
            record.string = family.replace(" ", "")
    font.flavor = flavor
    if flavor == "woff2":
        # WOFF2's transform of the horizontal metrics too, which leaves out each glyph's left
        # side bearing where its outline's own left edge gives it: fewer bytes, the same font.
        font.flavorData = WOFF2FlavorData(transformedTables={"glyf", "loca", "hmtx"})
    subset.save_font(font, target, options)
