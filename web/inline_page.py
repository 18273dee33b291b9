#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the page one file for its first frame: the stylesheet, the fonts of its texts and the
boot script go into index.html, so that the browser shows the greeting from the page alone,
with no request before it. The Content-Security-Policy allows these two inline parts by their
SHA-256 hashes (and no other inline code), and fonts from data: URLs (those inlined).

Usage: inline_page.py PAGE STYLESHEET SCRIPT OUTPUT FONT...
  each FONT a .woff2 that the stylesheet names as url("fonts/NAME")
"""
import base64
import hashlib
import os
import sys


def digest(text):
    return "'sha256-" + base64.b64encode(hashlib.sha256(text.encode("utf-8")).digest()).decode() + "'"


def put(text, marker, value, where):
    if marker not in text:
        sys.exit(f"inline_page: no {marker} in {where}")
    return text.replace(marker, value)


def main():
    if len(sys.argv) < 5:
        sys.exit(__doc__)
    page_path, style_path, script_path, output, *fonts = sys.argv[1:]
    with open(page_path, encoding="utf-8") as f:
        page = f.read()
    with open(style_path, encoding="utf-8") as f:
        style = f.read()
    with open(script_path, encoding="utf-8") as f:
        script = f.read()
    for font in fonts:
        with open(font, "rb") as f:
            data = base64.b64encode(f.read()).decode()
        style = put(style, f'url("fonts/{os.path.basename(font)}")', f'url("data:font/woff2;base64,{data}")', style_path)
    # Each hash is of the element's whole text, as the browser reads it.
    style, script = f"\n{style}", f"\n{script}"
    page = put(page, '<link rel="stylesheet" href="zorbelio.css">', f"<style>{style}</style>", page_path)
    page = put(page, '<script src="boot.js"></script>', f"<script>{script}</script>", page_path)
    page = put(page, "@STYLE_HASH@", digest(style), page_path)
    page = put(page, "@SCRIPT_HASH@", digest(script), page_path)
    with open(output, "w", encoding="utf-8") as f:
        f.write(page)


if __name__ == "__main__":
    main()
