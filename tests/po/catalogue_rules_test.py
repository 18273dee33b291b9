#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The translators' rules catch what they are for: German's catalogue as shipped keeps them
(every catalogue's are checked by the catalogue test), and each one of a table of faults, made
in a copy of it, is caught with a line that says what is wrong."""

import os
import sys
import unittest

PO = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "po")
sys.path.insert(0, PO)
import catalogue_rules  # noqa: E402
import po_file  # noqa: E402

HELP = next(m.msgid for m in po_file.messages(os.path.join(PO, "zorbelio.pot")) if m.msgid.startswith("Usage:"))
REVEAL = "Il simbolo che hai pensato è questo.\nIncredibile, vero? Riprova"
SPOKEN = "Il simbolo che hai pensato è questo: %1. Incredibile, vero? Riprova"
UNSERVED = "Il sito non ha dato un file di ZORBELIO: premi PROVACI per riprovare."


def catalogue(code):
    return {m.msgid: m.msgstr for m in po_file.messages(os.path.join(PO, f"{code}.po")) if m.msgid}


def replaced(translations, msgid, old, new, count=1):
    changed = dict(translations)
    assert old in changed[msgid], (msgid, old)
    changed[msgid] = changed[msgid].replace(old, new, count)
    return changed


class CatalogueRules(unittest.TestCase):
    keys = catalogue_rules.read_keys(catalogue_rules.keys_path(PO))

    def faults(self, code, translations):
        return catalogue_rules.faults(code, translations, self.keys)

    def test_the_fixture_keeps_the_rules(self):
        self.assertEqual(self.faults("de", catalogue("de")), [])

    def test_each_fault_is_caught_and_said(self):
        de = catalogue("de")
        long_line = de[HELP].split("\n")[4]
        cases = [
            ("a translated placeholder in the synopsis", replaced(de, HELP, "[--lingua CODE]", "[--lingua CODEZ]"),
             "synopsis"),
            ("a translated option", replaced(de, HELP, "--fit ", "--passend "), "options"),
            ("an option left out", replaced(de, HELP, "-h, --help", "-h"), "options"),
            ("the option's code translated", replaced(de, HELP, "--lingua CODE ", "--lingua KODE "), "--lingua CODE"),
            ("a key outside the glossary", replaced(de, HELP, "Strg+Plus", "Ctrl+Plus"), "'Ctrl' is combined"),
            ("a key named by none of its names", replaced(de, HELP, "Leertaste", "Space-Taste"), "key Space"),
            ("a help line over 80 columns", replaced(de, HELP, long_line, long_line + " " + "x" * 40), "over 80"),
            ("a placeholder lost", replaced(de, SPOKEN, "%1", "es"), "placeholders"),
            ("a placeholder doubled", replaced(de, SPOKEN, "%1", "%1 %1"), "placeholders"),
            ("a placeholder renumbered", replaced(de, SPOKEN, "%1", "%2"), "placeholders"),
            ("the message's sentence end lost", replaced(de, UNSERVED, ".", ""), "does not end its sentence"),
            ("a line's sentence end lost", replaced(de, REVEAL, ".\n", "\n"), "line 1 does not end"),
            ("a caption not the language's", replaced(de, UNSERVED, de["PROVACI"], "PROVACI"), "PROVACI"),
        ]
        for what, translations, said in cases:
            with self.subTest(what):
                found = self.faults("de", translations)
                self.assertTrue(any(said in fault for fault in found), f"expected a fault with {said!r}, saw {found}")

    def test_wide_characters_take_two_columns_and_marks_none(self):
        for text, columns in [("中文 64", 7), ("キー：Ctrl", 10), ("Tie\u0302\u0301ng", 5), ("हिन्दी", 5), ("", 0)]:
            self.assertEqual(catalogue_rules.terminal_columns(text), columns, text)

    def test_a_latin_key_is_a_word_beside_another_script(self):
        ko = {"*": self.keys["*"], "language": {}}
        source = "Ctrl+Plus, Ctrl+Minus, Ctrl+0, Tab, Space, Enter, Alt+F4"
        for text, ok in [
            ("Ctrl+Plus와 Ctrl+Minus로, Ctrl+0을, Tab은, Space나 Enter, Alt+F4로", True),
            ("Ctrl+Plus、Ctrl+Minus、Ctrl+0、Tab、Space、Enter、Alt+F4。", True),
            ("Ctrl+Plus Ctrl+Minus Ctrl+0 Tabs Space Enter Alt+F4", False),  # "Tabs" is not Tab
            ("Ctrl+Plus Ctrl+Minus Ctrl+0 Tab Space Enter Alt+F4x", False),
        ]:
            synopsis = "zorbelio [--fit] [--lingua CODE]\n"
            found = catalogue_rules.help_faults(synopsis + source, synopsis + text, ko)
            self.assertEqual(found == [], ok, f"{text}: {found}")


if __name__ == "__main__":
    unittest.main()
