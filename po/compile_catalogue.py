#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the compiled catalogue, a C++ source, from the PO files of every language in
LINGUAS: each language's translated messages, sorted by their Italian, for the core.

Usage: compile_catalogue.py PO_FOLDER OUTPUT.cpp"""

import sys

import po_file


def literal(text):
    """A C++ string literal of UTF-8 text."""
    escaped = text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n").replace("\t", "\\t")
    return f'"{escaped}"'


def main(folder, output):
    parts = [
        "// Written by po/compile_catalogue.py from po/*.po: not to be edited.",
        '#include "translations.h"',
        "",
        "#include <array>",
        "",
        "namespace zorbelio::catalogue {",
        "",
        "namespace {",
    ]
    codes = po_file.languages(folder)
    for code in codes:
        # What msgfmt would compile: translated, not fuzzy, not obsolete, not the header.
        kept = sorted(
            {
                m.msgid.encode(): m
                for m in po_file.messages(f"{folder}/{code}.po")
                if m.msgid and m.msgstr and not m.fuzzy and not m.obsolete and m.context is None
            }.items()
        )
        parts.append(f"constexpr std::array<Translation, {len(kept)}> {code}{{{{")
        parts += [f"    {{{literal(m.msgid)}, {literal(m.msgstr)}}}," for _, m in kept]
        parts.append("}};")
    parts += ["", "}  // namespace", "", "std::span<const Translation> translationsOf(Language language) {"]
    parts.append("    const std::string_view code = info(language).code;")
    parts += [f'    if (code == "{code}") return {code};' for code in codes]
    parts += ["    return {};", "}", "", "}  // namespace zorbelio::catalogue", ""]
    text = "\n".join(parts)
    try:
        with open(output, encoding="utf-8") as old:
            if old.read() == text:
                return
    except FileNotFoundError:
        pass
    with open(output, "w", encoding="utf-8") as out:
        out.write(text)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])
