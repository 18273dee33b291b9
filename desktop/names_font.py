#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The font of the choice of language's Chinese, Japanese and Korean names on the desktop: a
TrueType subset of the installed family with those names' letters alone, under a family of its
own, built into the program. The greeting shows them in every language; the whole family would
map megabytes to draw eight characters.

Usage: names_font.py WRITE_NAMES OUT.ttf   (WRITE_NAMES: the tool that says what to cut)
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "fonts"))
import subsets  # noqa: E402  # the installed fonts, and a subset of one, as the page cuts them too
from fontTools import ttLib  # noqa: E402


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    tool, out = sys.argv[1:]
    source, name, names = subprocess.run([tool], capture_output=True, text=True, check=True).stdout.split("\n")[:3]
    found = subsets.installed().get((source, "Regular"))
    if found is None:
        sys.exit(f"names_font.py: no installed font {source} Regular")
    os.makedirs(os.path.dirname(out), exist_ok=True)
    subsets.cut(found, sorted({ord(c) for c in names}), out, name, ["shaping"], flavor=None)
    # It claims no script: the toolkit then never takes it to stand in for a letter another
    # font lacks (its source's claims, Han's and Hangul's, would put it first for every Chinese,
    # Japanese or Korean text), and it draws the names alone, where it is named.
    font = ttLib.TTFont(out, recalcTimestamp=False)
    os2 = font["OS/2"]
    os2.ulUnicodeRange1 = os2.ulUnicodeRange2 = os2.ulUnicodeRange3 = os2.ulUnicodeRange4 = 0
    os2.ulCodePageRange1 = os2.ulCodePageRange2 = 0
    font.save(out, reorderTables=False)


if __name__ == "__main__":
    main()
