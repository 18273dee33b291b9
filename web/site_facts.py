# SPDX-License-Identifier: GPL-3.0-or-later
"""The facts of the site that its parts share, written once: the site's finisher uses them,
writes them as JavaScript into the boot script and the service worker (javascript()), and the
tests and the benchmarks import them.

- A file's digest, as its integrity: "sha256-" and the base64 of its SHA-256.
- A fetched file's hashed name: zorbelio.wasm as zorbelio.1a2b3c4d.wasm.
- The version: 16 hexadecimal digits, written in the boot script as `const version = "..."`,
  asked for as ?v=VERSION, and the service worker's cache of it named zorbelio-VERSION.
- The question the service worker asks an open page, whose answer is the page's version.
- The columns of fonts.txt, which the page's writer puts in its first line.
"""
import base64
import hashlib
import json
import os
import re

VERSION_DIGITS = 16
VERSION_PARAMETER = "v"
VERSION_QUESTION = "version?"
CACHE_PREFIX = "zorbelio-"
HASH_DIGITS = 8

HASHED = re.compile(rf"\.[0-9a-f]{{{HASH_DIGITS}}}(\.[A-Za-z0-9]+)$")
# The version as the boot script states it (the page's text, or the script's).
VERSION_STATED = re.compile(rf'const version = "([0-9a-f]{{{VERSION_DIGITS}}})"')


def digest(data):
    """The integrity of some bytes: "sha256-" and the base64 of their SHA-256."""
    return "sha256-" + base64.b64encode(hashlib.sha256(data).digest()).decode()


def version_of(hasher):
    """The version from the hash of everything the site serves."""
    return hasher.hexdigest()[:VERSION_DIGITS]


def hashed_name(name, data):
    """zorbelio.wasm as zorbelio.1a2b3c4d.wasm: its name with its content's hash before its
    last extension (zorbelio.wasm.js: zorbelio.wasm.1a2b3c4d.js)."""
    stem, extension = os.path.splitext(name)
    return f"{stem}.{hashlib.sha256(data).hexdigest()[:HASH_DIGITS]}{extension}"


def hashed_pattern(name):
    """The regular expression of a name's hashed forms (also a JavaScript one)."""
    stem, extension = os.path.splitext(name)
    return re.escape(stem).replace("/", "\\/") + rf"\.[0-9a-f]{{{HASH_DIGITS}}}" + re.escape(extension)


def unhashed(name):
    """A hashed name as it was built: zorbelio.1a2b3c4d.wasm as zorbelio.wasm."""
    return HASHED.sub(r"\1", name)


def versioned(path, version):
    """A file as of a version: index.html?v=VERSION."""
    return f"{path}?{VERSION_PARAMETER}={version}"


def version_stated(text):
    """The version a page (or its boot script) states, or None."""
    found = VERSION_STATED.search(text)
    return found.group(1) if found else None


def cache_name(version):
    return CACHE_PREFIX + version


def read_fonts(path):
    """fonts.txt as a list of dicts, one a font, keyed by the names of its first line."""
    with open(path, encoding="utf-8") as f:
        lines = [line.rstrip("\n").split("\t") for line in f if line.strip()]
    columns, rows = lines[0], lines[1:]
    return [dict(zip(columns, row)) for row in rows]


def javascript(indent=""):
    """The same facts for the boot script and the service worker: a `site` object, its lines
    after the first indented as the marker it replaces is."""
    question, parameter, prefix = (json.dumps(v) for v in (VERSION_QUESTION, VERSION_PARAMETER, CACHE_PREFIX))
    lines = [
        "// The site's shared facts, the same in the boot script and the service worker.",
        "const site = {",
        f"  versionQuestion: {question},",
        f"  versionParameter: {parameter},",
        f"  cachePrefix: {prefix},",
        "  versioned: (file, v) => `${file}?${site.versionParameter}=${v}`,",
        f"  versionIn: (text) => (text.match(/{VERSION_STATED.pattern}/) || [])[1],",
        "  // The integrity of some bytes, as the site's finisher writes it.",
        '  digest: (subtle, data) => subtle.digest("SHA-256", data)',
        "    .then((hash) => `sha256-${btoa(String.fromCharCode(...new Uint8Array(hash)))}`),",
        "};",
    ]
    return ("\n" + indent).join(lines)
