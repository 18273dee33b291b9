# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads a gettext PO file into its messages: enough of the format for the project's own
catalogue (comments, flags, msgctxt, msgid, msgstr, strings over several lines), none of
its plural forms."""

import dataclasses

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


def languages(folder):
    """The codes po/LINGUAS lists, one a line, # for a comment."""
    with open(f"{folder}/LINGUAS", encoding="utf-8") as listed:
        return [word for line in listed for word in line.split("#")[0].split()]
