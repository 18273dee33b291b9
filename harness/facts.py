# SPDX-License-Identifier: GPL-3.0-or-later
"""What the checks know of the program, each read from where it stands, never copied: the
page's texts in every language (from the build), the languages written right to left and
those written in a script other than Latin, and the interval of one press, one step (from the
core's facts, which every build writes); and the site's own rules (web/site_facts.py)."""
import collections
import json
import os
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
    """The page's texts and the core's facts are there to check against; else says where they
    were looked for."""
    return (check(os.path.exists(TEXTS_FILE), f"no texts of the page at {TEXTS_FILE!r} (ZORBELIO_TEXTS; the web build writes it)")
            and check(os.path.exists(FACTS_FILE), f"no facts of the core at {FACTS_FILE!r} (ZORBELIO_FACTS; every build writes it)"))


# The core's facts (its languages, its keys' rules), as every build writes them (facts/core.json),
# which the build names in ZORBELIO_FACTS. Without them (the build's list of the groups, made
# before the core) they are empty, and texts_ready() says so.
FACTS_FILE = os.environ.get("ZORBELIO_FACTS", "")


def _facts():
    if not os.path.exists(FACTS_FILE):
        return {"languages": [], "stepPressInterval": 0}
    with open(FACTS_FILE, encoding="utf-8") as f:
        return json.load(f)


FACTS = _facts()


def _step_press_interval():
    """One press, one step: the page ignores a press of PROVACI that comes less than this many
    seconds after the press that changed the step (the core's stepPressInterval)."""
    return FACTS["stepPressInterval"] / 1000


def _right_to_left():
    """The codes of the languages written right to left."""
    return {language["code"] for language in FACTS["languages"] if language["rightToLeft"]}


def not_latin():
    """The codes of the languages written in a script other than Latin (the core's facts)."""
    return {language["code"] for language in FACTS["languages"] if language["script"] != "latin"}


RIGHT_TO_LEFT = _right_to_left()
STEP_PRESS_INTERVAL = _step_press_interval()
# A player's pace: the interval, and a little more for a browser's coarsened event times.
PRESS_PACE = STEP_PRESS_INTERVAL + 0.03

# A fetched file's name carries its content's hash (zorbelio.1a2b3c4d.wasm): the tests name
# it without (zorbelio.wasm), by the site's own rule.
unhashed = site_facts.unhashed
