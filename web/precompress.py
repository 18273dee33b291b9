#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes, beside every file of the site that compresses (the page, the scripts, the module,
the JSON, the SVG and the manifest), its brotli (.br, best quality) and gzip (.gz, best, no
name and no time in its header) copies, so that a host serves them as they are instead of
compressing on every request, or not at all. Fonts and PNGs are compressed already and are
left alone. Each copy is the same from any build of the same file, and decodes to exactly its
original; a copy whose original is gone is removed, and one already right is not written again.

Usage: precompress.py SITE STAMP"""

import gzip
import os
import sys

import brotli

COMPRESSED = (".html", ".js", ".mjs", ".wasm", ".json", ".svg", ".webmanifest", ".css")
SIBLINGS = {
    ".br": lambda data: brotli.compress(data, quality=11, lgwin=24),
    ".gz": lambda data: gzip.compress(data, compresslevel=9, mtime=0),
}
DECODE = {".br": brotli.decompress, ".gz": gzip.decompress}


def write_if_changed(path, data):
    try:
        with open(path, "rb") as old:
            if old.read() == data:
                return
    except FileNotFoundError:
        pass
    with open(path, "wb") as out:
        out.write(data)


def main(site, stamp):
    for folder, _, names in os.walk(site):
        for name in sorted(names):
            path = os.path.join(folder, name)
            base, sibling = os.path.splitext(path)
            if sibling in SIBLINGS:
                if not os.path.exists(base):
                    os.remove(path)
                continue
            if not name.endswith(COMPRESSED):
                continue
            with open(path, "rb") as original:
                data = original.read()
            for ending, compress in SIBLINGS.items():
                packed = compress(data)
                if DECODE[ending](packed) != data:
                    sys.exit(f"precompress.py: {path}{ending} does not decode to its original")
                write_if_changed(path + ending, packed)
    with open(stamp, "w", encoding="utf-8"):
        pass


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])
