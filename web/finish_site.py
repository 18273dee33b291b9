#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Finishes the site once its files are built: names its version, writes the page as one file
for its first frame, and writes the service worker that keeps the version's files.

- The version is a hash of everything the site serves, so that any change makes a new one.
  The page asks for each of its files as of its version (?v=VERSION), which the service
  worker answers from that version's files alone.
- The page holds its stylesheet, the fonts of its texts and its boot script, so that the
  browser shows the greeting from the page alone, with no request before it. The boot script
  is given the hashed name and the SHA-256 of each file it fetches (the module, the canvas's
  fonts), to check it. The
  Content-Security-Policy allows these two inline parts by their SHA-256 hashes, and the
  module's scripts by theirs (the boot script runs them inside the page once fetched whole),
  and no other inline code; and fonts from data: URLs (those inlined).
- The service worker lists the files it keeps at install, each with the hash it must have:
  the module as WebAssembly, or the lazy files instead (the module compiled to JavaScript)
  in a browser without WebAssembly.

Usage: finish_site.py ARGUMENTS_FILE
  ARGUMENTS_FILE holds one argument a line:
    SITE PAGE_DIR FETCHED_DIR WORKER_TEMPLATE then, each after its marker, --kept FILE...
    --module LOADER CODE --lazy SCRIPT
  PAGE_DIR holds the written index.html, zorbelio.css, boot.js and fonts.txt, and the fonts
  that fonts.txt puts inside the page, in fonts/, which the stylesheet names as
  url("fonts/NAME"); the kept FILEs are the site's, relative to SITE. FETCHED_DIR holds what the boot script fetches itself (its @FILE: markers): the
  module's WebAssembly LOADER and CODE, the lazy SCRIPT (the module compiled to JavaScript) and
  the canvas's fonts, each put into SITE under a name that carries its content's hash, so that
  a page on a host that ignores ?v= never fetches another version's file. A test builds a
  second version of the site from a copy of the arguments.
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
    site, page_dir, fetched_dir, template, *rest = lines
    lists, current = {"--kept": [], "--module": [], "--lazy": []}, None
    for item in rest:
        if item in lists:
            current = item
        elif current is None:
            sys.exit(f"finish_site: {item} comes before --kept, --module or --lazy")
        else:
            lists[current].append(item)
    if len(lists["--module"]) != 2 or len(lists["--lazy"]) != 1:
        sys.exit("finish_site: --module names the loader and the code, --lazy the one script")
    return site, page_dir, fetched_dir, template, lists["--kept"], lists["--module"], lists["--lazy"]


def page_fonts(page_dir):
    """The fonts that fonts.txt puts inside the page, as cut into PAGE_DIR/fonts."""
    lines = [line.split("\t") for line in read(os.path.join(page_dir, "fonts.txt")).splitlines() if line]
    return [os.path.join(page_dir, "fonts", f"{line[0]}.woff2") for line in lines if line[1] == "page"]


HASHED = re.compile(r"\.[0-9a-f]{8}(\.[A-Za-z0-9]+)$")


def hashed_name(name, data):
    """zorbelio.wasm as zorbelio.1a2b3c4d.wasm: its name with its content's hash before its
    last extension (zorbelio.wasm.js: zorbelio.wasm.1a2b3c4d.js)."""
    stem, extension = os.path.splitext(name)
    return f"{stem}.{hashlib.sha256(data).hexdigest()[:8]}{extension}"


def place_fetched(site, fetched_dir, names):
    """Each fetched file into the site under its hashed name, and the earlier builds' copies of
    it (another hash) out. Returns the names as the site serves them."""
    served = {}
    for name in names:
        data = read(os.path.join(fetched_dir, name), "rb")
        served[name] = hashed_name(name, data)
        folder = os.path.dirname(os.path.join(site, name))
        os.makedirs(folder, exist_ok=True)
        stem, extension = os.path.splitext(os.path.basename(name))
        for other in os.listdir(folder):
            if HASHED.sub(r"\1", other) == stem + extension and other != os.path.basename(served[name]):
                os.remove(os.path.join(folder, other))
        with open(os.path.join(site, served[name]), "wb") as f:
            f.write(data)
    return served


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    site, page_dir, fetched_dir, template, kept, module, lazy = arguments(sys.argv[1])
    fonts = page_fonts(page_dir)
    page = read(os.path.join(page_dir, "index.html"))
    style = read(os.path.join(page_dir, "zorbelio.css"))
    script = read(os.path.join(page_dir, "boot.js"))
    for marker, name in zip(["@MODULE_LOADER@", "@MODULE_CODE@", "@MODULE_SCRIPT@"], module + lazy):
        script = put(script, marker, name, "the boot script")
    # What the boot script fetches itself (the module, the canvas's fonts), as it names them.
    fetched = sorted(set(re.findall(r"@FILE:([^@]+)@", script)))
    missing = [name for name in module + lazy if name not in fetched]
    if missing:
        sys.exit(f"finish_site: the boot script does not fetch {missing}")
    served = place_fetched(site, fetched_dir, fetched)

    # The version: of the page's parts as written, and of every file the site serves.
    whole = hashlib.sha256()
    for part in [page, style, script]:
        whole.update(hashlib.sha256(part.encode("utf-8")).digest())
    for name in sorted(kept):
        whole.update(name.encode("utf-8") + b"\0" + hashlib.sha256(read(os.path.join(site, name), "rb")).digest())
    for name in fetched:
        whole.update(served[name].encode("utf-8"))
    for font in fonts:
        whole.update(hashlib.sha256(read(font, "rb")).digest())
    version = whole.hexdigest()[:16]

    for font in fonts:
        data = base64.b64encode(read(font, "rb")).decode()
        style = put(style, f'url("fonts/{os.path.basename(font)}")', f'url("data:font/woff2;base64,{data}")', "the stylesheet")
    script = put(script, "@VERSION@", version, "the boot script")
    # Each fetched file by its hashed name, with its hash, which the boot script checks before
    # it uses the file: a page never runs another version's file, on any host.
    script = re.sub(r"@FILE:([^@]+)@", lambda m: served[m.group(1)], script)
    script = re.sub(r"@INTEGRITY:([^@]+)@", lambda m: digest(read(os.path.join(site, served[m.group(1)]), "rb")), script)
    # Each hash is of the element's whole text, as the browser reads it.
    style, script = f"\n{style}", f"\n{script}"
    page = put(page, '<link rel="stylesheet" href="zorbelio.css">', f"<style>{style}</style>", "the page")
    page = put(page, '<script src="boot.js"></script>', f"<script>{script}</script>", "the page")
    page = put(page, "@STYLE_HASH@", f"'{digest(style.encode('utf-8'))}'", "the page")
    # The boot script, and the module's scripts, which the boot script runs inside the page
    # once it has fetched them whole.
    scripts = [script.encode("utf-8")] + [read(os.path.join(site, served[name]), "rb") for name in module[:1] + lazy]
    page = put(page, "@SCRIPT_HASH@", " ".join(f"'{digest(data)}'" for data in scripts), "the page")
    page_bytes = page.encode("utf-8")
    with open(os.path.join(site, "index.html"), "wb") as f:
        f.write(page_bytes)

    def listed(names):
        return [[name, digest(read(os.path.join(site, name), "rb"))] for name in names]
    eager = sorted(kept) + sorted(served[name] for name in fetched if name not in lazy)
    worker = read(template)
    worker = put(worker, "@VERSION@", version, template)
    worker = put(worker, "@FILES@", "[\n" + ",\n".join(f"  {json.dumps(entry)}" for entry in
                                                      [["./", digest(page_bytes)], ["index.html", digest(page_bytes)]] +
                                                      listed(eager)) + ",\n]", template)
    worker = put(worker, "@LAZY_FILES@", json.dumps(listed([served[name] for name in lazy])), template)
    worker = put(worker, "@MODULE_FILES@", json.dumps([served[name] for name in module]), template)
    with open(os.path.join(site, "sw.js"), "w", encoding="utf-8") as f:
        f.write(worker)


if __name__ == "__main__":
    main()
