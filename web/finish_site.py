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
  fonts), to check it. The Content-Security-Policy allows these two inline parts by their
  SHA-256 hashes, and the module's scripts by theirs (the boot script runs them inside the
  page once fetched whole), and no other inline code; and fonts from data: URLs (those inlined).
- The head's script is given each language's files (its texts and the fonts of the letters its
  first frame draws) in the same way, which it asks for when the address asks for that
  language; and each language's texts the fonts of the rest of its letters, which the boot
  script asks for after that frame.
- The service worker lists the files it keeps at install, each with the hash it must have
  and, where the page asks for it as of its version, that address (which the browser's cache
  has it under by then): the module as WebAssembly, or the lazy files instead (the module
  compiled to JavaScript) in a browser without WebAssembly; and the files it keeps only once
  a page has asked for them, checked against their hash first: the languages' files, each
  once a page of that language has, and the home screens' icons (the PNGs), which a browser
  fetches from the manifest when it installs the page, never for playing it.
- The boot script and the service worker get the site's shared facts (site_facts.py); both
  go out without their comments (the boot script into the page, the worker as sw.js), as a
  first visit fetches both.

Usage: finish_site.py ARGUMENTS_FILE
  ARGUMENTS_FILE holds one argument a line:
    SITE PAGE_DIR FETCHED_DIR WORKER_TEMPLATE then, each after its marker, --kept FILE...
    --module LOADER CODE --lazy SCRIPT --home-screen ICON...
  PAGE_DIR holds the written index.html, zorbelio.css, boot.js and fonts.txt, and the fonts
  that fonts.txt puts inside the page, in fonts/, which the stylesheet names as
  url("fonts/NAME"); the kept FILEs are the site's, relative to SITE, the home screens' ICONs
  among them. FETCHED_DIR holds what
  the page fetches itself (the @FILE:NAME@ markers of its scripts, and the boot script's
  @MODULE_FILE:ROLE@ ones): the boot script's, the module's WebAssembly LOADER and CODE
  (the roles loader and code), the lazy SCRIPT (script: the module compiled to JavaScript), the
  canvas's and the names' fonts; the head's script's, each language's files, and the fonts
  that a language's texts name (@FILE: markers in them too, filled in). Each is put into
  SITE under a name that carries its content's hash, so that a page on a host that ignores ?v=
  never fetches another version's file. A test builds a second version of the
  site from a copy of the arguments.
"""
import base64
import hashlib
import json
import os
import re
import sys

import site_facts
from site_facts import digest

# A marker: @KIND@, or @KIND:NAME@ for one of a family (a file by its name, a module's file
# by its role); /* @KIND@ */ in a script, so that its template still parses.
MARKER = re.compile(r"/\* @([A-Z_]+)@ \*/|@([A-Z_]+)(?::([^@\s]+))?@")


def fill(text, values, where):
    """Every marker of a text in one pass, none of what fills it read again: `values` gives each
    kind the text may hold its value, or for a family (@KIND:NAME@) a function of the name. A
    marker of no kind given, a name the family has not, or a plain kind the text lacks, fails
    the build."""
    found = set()

    def value(match):
        kind, name = match.group(1) or match.group(2), match.group(3)
        given = values.get(kind)
        if given is None or callable(given) != (name is not None):
            sys.exit(f"finish_site: {match.group(0)} in {where} is no marker of it")
        found.add(kind)
        if name is None:
            return given
        try:
            return given(name)
        except KeyError:
            sys.exit(f"finish_site: {match.group(0)} in {where} names no file of the site")

    text = MARKER.sub(value, text)
    missing = [kind for kind, given in values.items() if not callable(given) and kind not in found]
    if missing:
        sys.exit(f"finish_site: no {', '.join(missing)} in {where}")
    return text


def named(text, kind):
    """The names a text's markers of a family give (@KIND:NAME@), sorted, each once."""
    return sorted({match.group(3) for match in MARKER.finditer(text) if match.group(2) == kind and match.group(3)})


def read(path, mode="r"):
    with open(path, mode, **({} if "b" in mode else {"encoding": "utf-8"})) as f:
        return f.read()


def arguments(path):
    lines = [line for line in read(path).splitlines() if line]
    site, page_dir, fetched_dir, template, *rest = lines
    lists, current = {"--kept": [], "--module": [], "--lazy": [], "--home-screen": []}, None
    for item in rest:
        if item in lists:
            current = item
        elif current is None:
            sys.exit(f"finish_site: {item} comes before --kept, --module, --lazy or --home-screen")
        else:
            lists[current].append(item)
    if len(lists["--module"]) != 2 or len(lists["--lazy"]) != 1:
        sys.exit("finish_site: --module names the loader and the code, --lazy the one script")
    if not set(lists["--home-screen"]) <= set(lists["--kept"]):
        sys.exit("finish_site: a --home-screen icon is not among the --kept files")
    return (site, page_dir, fetched_dir, template, lists["--kept"], lists["--module"], lists["--lazy"],
            lists["--home-screen"])


def page_fonts(page_dir):
    """The fonts that fonts.txt puts inside the page, as cut into PAGE_DIR/fonts."""
    return [os.path.join(page_dir, "fonts", f"{font['file']}.woff2")
            for font in site_facts.read_fonts(os.path.join(page_dir, "fonts.txt")) if font["where"] == "page"]


def place_fetched(site, fetched_dir, names, filled=None):
    """Each fetched file into the site under its hashed name (the hash of its text as `filled`
    gives it, where given), and the earlier builds' copies of it (another hash) out. Returns the
    names as the site serves them."""
    served = {}
    for name in names:
        data = read(os.path.join(fetched_dir, name), "rb")
        if filled:
            data = filled(data.decode("utf-8")).encode("utf-8")
        served[name] = site_facts.hashed_name(name, data)
        folder = os.path.dirname(os.path.join(site, name))
        os.makedirs(folder, exist_ok=True)
        for other in os.listdir(folder):
            if site_facts.unhashed(other) == os.path.basename(name) and other != os.path.basename(served[name]):
                os.remove(os.path.join(folder, other))
        with open(os.path.join(site, served[name]), "wb") as f:
            f.write(data)
    return served


def without_comments(script):
    """A script as the browser gets it (the boot script, the service worker): its comments and
    indentation left out, so that the first frame waits on less to parse and a first visit
    fetches less (a line comment stands alone or after a blank; neither script has "//" inside
    a string)."""
    lines = (re.sub(r"\s+// .*$", "", line).strip() for line in script.split("\n") if not re.match(r"^\s*//", line))
    return "\n".join(line for line in lines if line) + "\n"


def fetched_names(script, roles):
    """What the boot script fetches itself (the module's files by their roles, the canvas's and
    the names' fonts), as the build names them."""
    used = named(script, "MODULE_FILE")
    missing = [role for role in roles if role not in used]
    if missing:
        sys.exit(f"finish_site: the boot script does not fetch the module's {missing}")
    return sorted(set(named(script, "FILE")) | {roles[role] for role in used if role in roles})


def version(parts, site, kept, served, fonts):
    """Of the page's parts as the finisher reads them and what it fills them with, and of every
    file the site serves."""
    hasher = hashlib.sha256()
    for part in parts:
        hasher.update(hashlib.sha256(part.encode("utf-8")).digest())
    for name in sorted(kept):
        hasher.update(name.encode("utf-8") + b"\0" + hashlib.sha256(read(os.path.join(site, name), "rb")).digest())
    for name in sorted(served):
        hasher.update(served[name].encode("utf-8"))
    for font in fonts:
        hasher.update(hashlib.sha256(read(font, "rb")).digest())
    return site_facts.version_of(hasher)


def inline_fonts(style, fonts):
    for font in fonts:
        url = f'url("fonts/{os.path.basename(font)}")'
        if url not in style:
            sys.exit(f"finish_site: no {url} in the stylesheet")
        style = style.replace(url, f'url("data:font/woff2;base64,{base64.b64encode(read(font, "rb")).decode()}")')
    return style


def file_values(site, served):
    """Each fetched file a text names (@FILE:NAME@) by its hashed name, and with its hash
    (@INTEGRITY:NAME@), which the page checks before it uses the file: a page never runs
    another version's file, on any host."""
    return {"FILE": lambda name: served[name],
            "INTEGRITY": lambda name: digest(read(os.path.join(site, served[name]), "rb"))}


def module_values(files, roles):
    """The module's files by their roles (@MODULE_FILE:ROLE@, @MODULE_INTEGRITY:ROLE@)."""
    return {"MODULE_FILE": lambda role: files["FILE"](roles[role]),
            "MODULE_INTEGRITY": lambda role: files["INTEGRITY"](roles[role])}


def finish_page(page, style, script, module_scripts, values):
    """The page with its two parts inside it, and its policy allowing each by its hash: each
    hash is of the element's whole text, as the browser reads it (the head's script, the
    language's, as the page holds it once filled); the module's scripts are the boot script's
    to run inside the page once it has fetched them whole."""
    style, script = f"\n{style}", f"\n{script}"
    head_script = fill(re.search(r"<script>(.*?)</script>", page, re.S).group(1), values, "the head's script")
    scripts = [head_script.encode("utf-8"), script.encode("utf-8")] + module_scripts
    return fill(page, {**values, "STYLE": style, "BOOT_SCRIPT": script,
                       "STYLE_HASH": f"'{digest(style.encode('utf-8'))}'",
                       "SCRIPT_HASH": " ".join(f"'{digest(data)}'" for data in scripts)}, "the page")


def finish_worker(template, stated, site, page_bytes, eager, lazy, module, asked, versioned):
    """The service worker: each file with its hash, and the address the page asks for it by
    where that is as of its version (the `versioned` files, which the boot script fetches)."""
    def listed(names):
        return [[name, digest(read(os.path.join(site, name), "rb"))] +
                ([site_facts.versioned(name, stated)] if name in versioned else []) for name in names]

    def lines(entries):
        return "[\n" + ",\n".join(f"  {json.dumps(entry)}" for entry in entries) + ",\n]"
    page_entries = [["./", digest(page_bytes)], ["index.html", digest(page_bytes)]]
    return fill(read(template), {
        "SITE_FACTS": site_facts.javascript(), "VERSION": stated, "FILES": lines(page_entries + listed(eager)),
        "LAZY_FILES": json.dumps(listed(lazy)), "ASKED_FILES": lines(listed(asked)),
        "MODULE_FILES": json.dumps(module)}, template)


def write(path, data):
    with open(path, "wb") as f:
        f.write(data)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    site, page_dir, fetched_dir, template, kept, module, lazy, home_screen = arguments(sys.argv[1])
    fonts = page_fonts(page_dir)
    page = read(os.path.join(page_dir, "index.html"))
    style = read(os.path.join(page_dir, "zorbelio.css"))
    script = read(os.path.join(page_dir, "boot.js"))
    facts = site_facts.javascript()
    roles = dict(zip(["loader", "code", "script"], module + lazy))
    # The languages' files, and the fonts their texts name, which go in first: each language's
    # texts then carry those fonts' hashed names and hashes, and are hashed with them.
    languages = named(page, "FILE")
    texts = [name for name in languages if name.startswith("lang/")]
    later = sorted({font for name in texts for font in named(read(os.path.join(fetched_dir, name)), "FILE")} -
                   set(languages))
    served = place_fetched(site, fetched_dir, fetched_names(script, roles) +
                           [name for name in languages if name not in texts] + later)
    files = file_values(site, served)
    served.update(place_fetched(site, fetched_dir, texts, lambda text: fill(text, files, "a language's texts")))
    languages += later
    stated = version([page, style, without_comments(script), without_comments(facts), json.dumps(roles)],
                     site, kept, served, fonts)
    # Its comments go once it is filled (the facts' own too): no value filled in looks like one.
    script = without_comments(fill(script, {**files, **module_values(files, roles), "SITE_FACTS": facts,
                                            "VERSION": stated}, "the boot script"))
    module_scripts = [read(os.path.join(site, served[name]), "rb") for name in module[:1] + lazy]
    page_bytes = finish_page(page, inline_fonts(style, fonts), script, module_scripts,
                             {**files, "VERSIONED": site_facts.versioned("", stated)}).encode("utf-8")
    write(os.path.join(site, "index.html"), page_bytes)
    eager = sorted(set(kept) - set(home_screen)) + \
        sorted(served[name] for name in served if name not in lazy + languages)
    worker = finish_worker(template, stated, site, page_bytes, eager, [served[name] for name in lazy],
                           [served[name] for name in module],
                           sorted(served[name] for name in languages) + sorted(home_screen), set(served.values()))
    # Without its comments, as the boot script, but its licence line, which the page has in its own.
    licence = worker.split("\n", 1)[0] + "\n" if worker.startswith("// SPDX-License-Identifier:") else ""
    write(os.path.join(site, "sw.js"), (licence + without_comments(worker)).encode("utf-8"))


if __name__ == "__main__":
    main()
