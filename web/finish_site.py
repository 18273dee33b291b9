#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Finishes the site once its files are built: names its version, writes the page as one file
for its first frame, and writes the service worker that keeps the version's files.

- The version is a hash of everything the site serves, so that any change makes a new one.
  The page asks for each of its files as of its version (?v=VERSION), which the service
  worker answers from that version's files alone.
- The page holds its stylesheet, the fonts of its texts and its boot script, so that the
  browser shows the greeting from the page alone, with no request before it. The boot script
  is given the SHA-256 of each file it fetches (the module, the canvas's fonts), to check it. The
  Content-Security-Policy allows these two inline parts by their SHA-256 hashes (and no other
  inline code), and fonts from data: URLs (those inlined).
- The service worker lists the files it keeps at install, each with the hash it must have:
  the module as WebAssembly, or the lazy files instead (the module compiled to JavaScript)
  in a browser without WebAssembly.

Usage: finish_site.py ARGUMENTS_FILE
  ARGUMENTS_FILE holds one argument a line:
    SITE PAGE_DIR WORKER_TEMPLATE then, each after its marker, --inline FONT... --kept FILE...
    --module LOADER CODE --lazy SCRIPT
  PAGE_DIR holds the written index.html, zorbelio.css and boot.js; each inline FONT is a .woff2
  that the stylesheet names as url("fonts/NAME"); the kept FILEs, the module's WebAssembly
  LOADER and CODE and the lazy SCRIPT (the module compiled to JavaScript) are the site's,
  relative to SITE; the boot script and the service worker are given the module's names. A
  test builds a second version of the site from a copy of the arguments.
"""
import base64
import hashlib
import json
import os
import re
import sys


def digest(data):
    return "sha256-" + base64.b64encode(hashlib.sha256(data).digest()).decode()


def put(text, marker, value, where):
    if marker not in text:
        sys.exit(f"finish_site: no {marker} in {where}")
    return text.replace(marker, value)


def read(path, mode="r"):
    with open(path, mode, **({} if "b" in mode else {"encoding": "utf-8"})) as f:
        return f.read()


def arguments(path):
    lines = [line for line in read(path).splitlines() if line]
    site, page_dir, template, *rest = lines
    lists, current = {"--inline": [], "--kept": [], "--module": [], "--lazy": []}, None
    for item in rest:
        if item in lists:
            current = item
        elif current is None:
            sys.exit(f"finish_site: {item} comes before --inline, --kept, --module or --lazy")
        else:
            lists[current].append(item)
    if len(lists["--module"]) != 2 or len(lists["--lazy"]) != 1:
        sys.exit("finish_site: --module names the loader and the code, --lazy the one script")
    return site, page_dir, template, lists["--inline"], lists["--kept"], lists["--module"], lists["--lazy"]


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    site, page_dir, template, fonts, kept, module, lazy = arguments(sys.argv[1])
    kept = kept + module
    page = read(os.path.join(page_dir, "index.html"))
    style = read(os.path.join(page_dir, "zorbelio.css"))
    script = read(os.path.join(page_dir, "boot.js"))

    # The version: of the page's parts as written, and of every file the site serves.
    whole = hashlib.sha256()
    for part in [page, style, script]:
        whole.update(hashlib.sha256(part.encode("utf-8")).digest())
    for name in sorted(kept + lazy):
        whole.update(name.encode("utf-8") + b"\0" + hashlib.sha256(read(os.path.join(site, name), "rb")).digest())
    for font in fonts:
        whole.update(hashlib.sha256(read(font, "rb")).digest())
    version = whole.hexdigest()[:16]

    for font in fonts:
        data = base64.b64encode(read(font, "rb")).decode()
        style = put(style, f'url("fonts/{os.path.basename(font)}")', f'url("data:font/woff2;base64,{data}")', "the stylesheet")
    script = put(script, "@VERSION@", version, "the boot script")
    for marker, name in zip(["@MODULE_LOADER@", "@MODULE_CODE@", "@MODULE_SCRIPT@"], module + lazy):
        script = put(script, marker, name, "the boot script")
    # The hash of each file the boot script fetches itself (the module, the canvas's fonts),
    # which it checks before it uses the file.
    served = set(kept + lazy)

    def integrity(match):
        if match.group(1) not in served:
            sys.exit(f"finish_site: the boot script fetches {match.group(1)}, which the site does not serve")
        return digest(read(os.path.join(site, match.group(1)), "rb"))
    script = re.sub(r"@INTEGRITY:([^@]+)@", integrity, script)
    # Each hash is of the element's whole text, as the browser reads it.
    style, script = f"\n{style}", f"\n{script}"
    page = put(page, '<link rel="stylesheet" href="zorbelio.css">', f"<style>{style}</style>", "the page")
    page = put(page, '<script src="boot.js"></script>', f"<script>{script}</script>", "the page")
    page = put(page, "@STYLE_HASH@", f"'{digest(style.encode('utf-8'))}'", "the page")
    page = put(page, "@SCRIPT_HASH@", f"'{digest(script.encode('utf-8'))}'", "the page")
    page_bytes = page.encode("utf-8")
    with open(os.path.join(site, "index.html"), "wb") as f:
        f.write(page_bytes)

    listed = [["./", digest(page_bytes)], ["index.html", digest(page_bytes)]]
    listed += [[name, digest(read(os.path.join(site, name), "rb"))] for name in sorted(kept)]
    worker = read(template)
    worker = put(worker, "@VERSION@", version, template)
    worker = put(worker, "@FILES@", "[\n" + ",\n".join(f"  {json.dumps(entry)}" for entry in listed) + ",\n]", template)
    worker = put(worker, "@LAZY_FILES@", json.dumps([[name, digest(read(os.path.join(site, name), "rb"))]
                                                      for name in sorted(lazy)]), template)
    worker = put(worker, "@MODULE_FILES@", json.dumps(module), template)
    with open(os.path.join(site, "sw.js"), "w", encoding="utf-8") as f:
        f.write(worker)


if __name__ == "__main__":
    main()
