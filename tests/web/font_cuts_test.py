#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page's font cuts for a first frame (fonts/subsets.py): a cut that keeps only the glyphs a
text's shaping goes through shapes it as the whole font does, for Devanagari's conjuncts and
Arabic's joined letters, with fewer glyphs than the cut of every form its letters may take;
and the check that compares the two catches a cut that has lost one of those glyphs (a
conjunct), so that such a cut is never kept.

Usage: font_cuts_test.py   (exit 77: no hb-shape, fontTools or source font here)
"""
import os
import shutil
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "fonts"))

FAILURES = []

# (source family, style, a first frame's texts)
CASES = [
    ("Lohit Devanagari", "Regular", ["मैं एक ख़ास कंप्यूटर हूँ, क्योंकि मैं तुम्हारा मन पढ़ सकता हूँ...", "आज़माओ", "बंद करो"]),
    ("DejaVu Sans", "Bold", ["أنا حاسوب مميز، لأنني أستطيع قراءة أفكارك...", "جرّب", "خروج"]),
]


def check(condition, what):
    if not condition:
        FAILURES.append(what)
        print(f"FAIL: {what}", flush=True)


def main():
    try:
        import subsets  # noqa: E402  (fontTools)
    except ImportError:
        return 77
    if not shutil.which("hb-shape"):
        return 77
    installed = subsets.installed()
    if any((family, style) not in installed for family, style, _ in CASES):
        return 77
    for family, style, texts in CASES:
        source = installed[(family, style)]
        codes = sorted({ord(c) for text in texts for c in text} - {ord(c) for c in " ,.،"})
        tight = subsets.first_frame_cut(source, subsets.cut_options(source), codes, texts)
        every = subsets.subset_font(source, subsets.cut_options(source), codes)
        check(tight is not None, f"{family}: the first frame's cut shapes its texts otherwise than the whole font")
        if tight is not None:
            kept, all_forms = len(tight.getGlyphOrder()), len(every.getGlyphOrder())
            check(kept < all_forms, f"{family}: the first frame's cut keeps {kept} glyphs, no fewer than the "
                  f"{all_forms} of every form its letters may take")
    # A cut that has lost a conjunct the whole font shapes the word with: the check sees it.
    source = installed[("Lohit Devanagari", "Regular")]
    word = "क्योंकि"
    codes = sorted({ord(c) for c in word})
    answer = {int(glyph.split("+")[0]) for glyph in subsets.shaped(source[0], source[1], word)[1:-1].split("|")}
    whole = subsets.subset_font(source, subsets.cut_options(source), codes)
    mapped = set(whole.getBestCmap().values())
    order = subsets.ttLib.TTFont(source[0], lazy=True).getGlyphOrder()
    conjuncts = {glyph for glyph in answer if order[glyph] not in mapped}
    check(conjuncts, f"{word} is shaped with no glyph but its letters' own: {sorted(answer)}")
    options = subsets.cut_options(source)
    options.layout_closure = False
    on_the_way = subsets.shaped(source[0], source[1], word, trace=True)
    lost = subsets.subset_font(source, options, codes, (on_the_way - conjuncts) | {0})
    check(not subsets.same_shapes(source, lost, [word]),
          f"a cut without {word}'s conjuncts {sorted(order[glyph] for glyph in conjuncts)} passed the check")
    return 1 if FAILURES else 0


if __name__ == "__main__":
    sys.exit(main())
