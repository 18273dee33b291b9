#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page's fonts: subsets of the Debian fonts the desktop draws with, as WOFF2.

The list says, a font a line under a line of its columns' names, what each is cut from and to,
as the core writes it at build time (write_page): the file's name; "page" for a font that goes
inside the page (the first frame's texts), "fetched" for one the page fetches (the canvas's, the
languages' names', a language's own letters); the Debian family and style it is cut from, the
subset's own family name, the layout features it keeps ("shaping": every one that fontTools
counts as needed to shape a script, as Arabic's joining forms and Devanagari's conjuncts are),
the code points it keeps, in hex: every one of them must be in
the source, never left to a browser's fallback; and, for the cut of a font that a language's
first frame waits for, the texts that frame draws (a JSON array): that cut keeps only the
glyphs those texts' shaping goes through (fonts/subsets.py). The source is found among the installed
TrueType fonts by its family and style names. Each font is written as fonts/FILE.woff2 in
PAGE_DIR or FETCHED_DIR, and the list of what was written as STAMP.

Usage: make_fonts.py FONT_LIST PAGE_DIR FETCHED_DIR STAMP
"""
import json
import os
import sys

import site_facts

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "fonts"))
import subsets  # noqa: E402  (the installed fonts, and a subset of one, as the desktop cuts them too)


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    font_list, page, fetched, stamp = sys.argv[1:]
    fonts = subsets.installed()
    written = []
    for font in site_facts.read_fonts(font_list):
        file, where, family, style, name, features, codes, shapes = (
            font[column] for column in ("file", "where", "family", "style", "name", "features", "codes", "shapes"))
        if where not in ("page", "fetched"):
            sys.exit(f"make_fonts.py: {file} is neither in the page nor fetched: {where}")
        source = fonts.get((family, style))
        if source is None:
            sys.exit(f"make_fonts.py: no installed font {family} {style} (for {file})")
        out = os.path.join(page if where == "page" else fetched, "fonts")
        os.makedirs(out, exist_ok=True)
        subsets.cut(source, [int(code, 16) for code in codes.split(",")], f"{out}/{file}.woff2", name, features.split(","),
                    json.loads(shapes) if shapes else None)
        written.append(f"{out}/{file}.woff2")
    with open(stamp, "w", encoding="utf-8") as f:
        f.write("\n".join(written) + "\n")


if __name__ == "__main__":
    main()
