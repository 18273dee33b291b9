# SPDX-License-Identifier: GPL-3.0-or-later
"""What the checks know of the program, each read from where it stands, never copied: the
page's texts in every language (from the build), the languages written right to left and
those written in a script other than Latin, and the interval of one press, one step (from the
core); and the site's own rules (web/site_facts.py)."""
import collections
import json
import os
import re
import sys

from harness.checking import check

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(TOP, "web"))
import site_facts  # noqa: E402  (the site's shared facts, as its finisher writes them)

# Every text of the page in every language, as the core has them: the page's writer puts them
# in texts.json, by language code, which the build names in ZORBELIO_TEXTS. Without it (the
# build's list of the groups, made before the page) every text is empty, and a check that needs
# one says so (texts_ready()). TEXTS are the Italian, the page's own.
TEXTS_FILE = os.environ.get("ZORBELIO_TEXTS", "")


def _texts():
    if not os.path.exists(TEXTS_FILE):
        return {"it": collections.defaultdict(str, steps=[""] * 4, stepsSpoken=[""] * 4, symbolNames=[])}
    with open(TEXTS_FILE, encoding="utf-8") as f:
        return json.load(f)


TEXTS_IN = _texts()
TEXTS = TEXTS_IN["it"]
GREETING = TEXTS["greeting"]


def texts_ready():
    """The page's texts are there to check against; else says where they were looked for."""
    return check(os.path.exists(TEXTS_FILE), f"no texts of the page at {TEXTS_FILE!r} (ZORBELIO_TEXTS; the web build writes it)")


def _step_press_interval():
    """One press, one step: the page ignores a press of PROVACI that comes less than this many
    seconds after the press that changed the step (the core's stepPressInterval, read from where
    it stands)."""
    path = os.path.join(TOP, "core", "input.h")
    with open(path, encoding="utf-8") as f:
        found = re.search(r"\bstepPressInterval = (\d+);", f.read())
    if not found:
        raise RuntimeError(f"no stepPressInterval in {path}")
    return int(found.group(1)) / 1000


def _right_to_left():
    """The codes of the languages written right to left (core/language.h's `languages`, each
    with its rightToLeft), read from where they stand."""
    path = os.path.join(TOP, "core", "language.h")
    with open(path, encoding="utf-8") as f:
        found = re.findall(r'\{Language::\w+, "(\w+)", "[^"]*", Script::\w+, true\}', f.read())
    if not found:
        raise RuntimeError(f"no language written right to left in {path}")
    return set(found)


def not_latin():
    """The codes of the languages written in a script other than Latin (core/language.h's
    `languages`, each with its script), read from where they stand."""
    path = os.path.join(TOP, "core", "language.h")
    with open(path, encoding="utf-8") as f:
        found = re.findall(r'\{Language::\w+, "(\w+)", "[^"]*", Script::(\w+)', f.read())
    if not found:
        raise RuntimeError(f"no language with its script in {path}")
    return {code for code, script in found if script != "latin"}


RIGHT_TO_LEFT = _right_to_left()
STEP_PRESS_INTERVAL = _step_press_interval()
# A player's pace: the interval, and a little more for a browser's coarsened event times.
PRESS_PACE = STEP_PRESS_INTERVAL + 0.03

# A fetched file's name carries its content's hash (zorbelio.1a2b3c4d.wasm): the tests name
# it without (zorbelio.wasm), by the site's own rule.
unhashed = site_facts.unhashed
