# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads a gettext PO file into its messages: enough of the format for the project's own
catalogue (comments, flags, msgctxt, msgid, msgstr, strings over several lines), none of
its plural forms."""

import dataclasses
import importlib.util
import os

ESCAPES = {"n": "\n", "t": "\t", '"': '"', "\\": "\\"}


@dataclasses.dataclass
class Message:
    msgid: str = ""
    msgstr: str = ""
    context: str | None = None
    flags: tuple = ()
    obsolete: bool = False

    @property
    def fuzzy(self):
        return "fuzzy" in self.flags


def unquoted(text, where):
    text = text.strip()
    if len(text) < 2 or text[0] != '"' or text[-1] != '"':
        raise ValueError(f"{where}: a string in double quotes was expected, not {text!r}")
    out, i, body = [], 0, text[1:-1]
    while i < len(body):
        c = body[i]
        if c == "\\":
            i += 1
            if i == len(body) or body[i] not in ESCAPES:
                raise ValueError(f"{where}: an escape the catalogue does not use in {text!r}")
            out.append(ESCAPES[body[i]])
        else:
            out.append(c)
        i += 1
    return "".join(out)


def messages(path):
    """The file's messages in order, the header (msgid "") first if it has one."""
    found, current, field, flags = [], None, None, ()
    with open(path, encoding="utf-8") as lines:
        for number, line in enumerate(lines, 1):
            where = f"{path}:{number}"
            line = line.rstrip("\n")
            obsolete = line.startswith("#~")
            if obsolete:
                line = line[2:].lstrip()
            if not line.strip():
                continue
            if line.startswith("#,"):
                flags = tuple(flag.strip() for flag in line[2:].split(","))
                continue
            if line.startswith("#"):
                continue
            keyword, _, rest = line.partition(" ")
            if keyword in ("msgctxt", "msgid") and (current is None or field == "msgstr"):
                if current is not None:
                    found.append(current)
                current, flags = Message(flags=flags, obsolete=obsolete), ()
            if keyword in ("msgctxt", "msgid", "msgstr"):
                field = keyword
                value = unquoted(rest, where)
                if keyword == "msgctxt":
                    current.context = value
                else:
                    setattr(current, keyword, value)
            elif line.startswith('"') and current is not None:
                name = "context" if field == "msgctxt" else field
                setattr(current, name, getattr(current, name) + unquoted(line, where))
            else:
                raise ValueError(f"{where}: not a line of a PO file: {line!r}")
    if current is not None:
        found.append(current)
    return found


def table(folder):
    """The languages' table's module, core/languages.py, beside this folder."""
    spec = importlib.util.spec_from_file_location("languages_table", os.path.join(folder, "..", "core", "languages.py"))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def languages(folder):
    """The codes of the languages with a PO file: those of the languages' table (core/languages.tsv)
    but its first, the program's own, whose texts are the message ids."""
    return table(folder).catalogues()
