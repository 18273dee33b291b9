#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# A screen reader's view of ZORBELIO, through AT-SPI with pyatspi: the window's controls and
# roles, the greeting as the step button's label, a whole turn pressed through the Action
# interface with every message announced as a notification, the table's 100 cells with
# their names and places, and the revealed symbol named. Exits 77 without pyatspi.
# With --find-only, it stops once it has found the program's window; with --extents SCALE,
# it checks where the window, the buttons and the cells say they are, in screen pixels, on
# a desktop scaled by SCALE (the design at its own size, at 0, 0), and prints cell 54's box.
# The turn's texts are the Italian, as written; or, with ZORBELIO_SPOKEN_TEXTS naming a file
# of the core's texts in another language (turn_texts), that language's, and then the greeting's
# choice of language is read too: a group named in that language, each language's own name (as
# ZORBELIO_TURN_TEXTS, the turn_texts program, gives it) in that language's voice, in order. The presses come at a
# player's pace: ZORBELIO_STEP_PRESS_INTERVAL (milliseconds; xsession.sh sets it) after the last
# step's announcement, as the program takes one press a step.
# Usage: screen_reader_client.py SCREEN_WIDTH SCREEN_HEIGHT [--find-only | --extents SCALE]
import json
import os
import subprocess
import sys
import time

try:
    import pyatspi
    from gi.repository import GLib
except ImportError as error:
    print(f"SKIP: no pyatspi here ({error}); scripts/install-deps test installs python3-pyatspi")
    sys.exit(77)

width, height = int(sys.argv[1]), int(sys.argv[2])
find_only = sys.argv[3:] == ["--find-only"]
scale = float(sys.argv[4]) if sys.argv[3:4] == ["--extents"] else None
events = []
if not os.environ.get("ZORBELIO_STEP_PRESS_INTERVAL", "").isdigit():
    print("FAIL: ZORBELIO_STEP_PRESS_INTERVAL is not set (tests/app/xsession.sh sets it)", file=sys.stderr)
    sys.exit(1)
# A player's pace: the interval, and a little more.
PRESS_PACE = int(os.environ["ZORBELIO_STEP_PRESS_INTERVAL"]) / 1000 + 0.02

ITALIAN = {
    "stepCaption": "PROVACI", "exitCaption": "ESCI", "againCaption": "RIPROVA",
    "greetingSpoken": "Io sono un computer speciale, perché sono capace di leggere il tuo pensiero...",
    "stepsSpoken": [
        "Pensa un numero di 2 cifre, da 10 a 99",
        "Fai la somma delle due cifre del tuo numero. Esempio: se hai pensato 64, la somma delle due cifre è 6 + 4 = 10",
        "Togli dal tuo numero la somma delle due cifre. Esempio: 64 - 10 = 54",
        "Cerca nella tabella il numero che risulta e concentrati sul SIMBOLO che vedi di fianco",
    ],
    "harder": "Concentrati più forte sul simbolo,\nnon ricevo bene il tuo pensiero",
    "revealSpoken": "Il simbolo che hai pensato è questo: {symbol}. Incredibile, vero? Riprova",
    "resultSpoken": "simbolo rivelato: {symbol}",
}
if os.environ.get("ZORBELIO_SPOKEN_TEXTS"):
    with open(os.environ["ZORBELIO_SPOKEN_TEXTS"], encoding="utf-8") as given:
        TEXTS = json.load(given)
else:
    TEXTS = ITALIAN


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def record(event):
    try:
        events.append((event.type, event.source_role, event.source_name if event.source else None, event.detail1))
    except GLib.GError:
        pass  # its source is gone already (a cell of a table just cleared)


def pump(seconds, until=lambda: False):
    deadline = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < deadline:
        while context.iteration(False):
            pass
        if until():
            return True
        time.sleep(0.02)
    return until()


def fresh(accessible):
    accessible.clearCache()
    return accessible


def find_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == "zorbelio":
            return app
    return None


def descendants(node):
    for child in fresh(node):
        if child is None:
            continue
        yield child
        yield from descendants(child)


def one(root, role, name=None):
    found = [n for n in descendants(root) if n.getRole() == role and (name is None or n.name == name)]
    if len(found) != 1:
        fail(f"{len(found)} objects of role {pyatspi.Accessible.getRoleName(found[0]) if found else role} "
             f"named {name!r}: {[n.name for n in found]}")
    return found[0]


LISTENED = ("object:state-changed:showing", "object:state-changed:focused")
pyatspi.Registry.registerEventListener(record, *LISTENED)
app = None
pump(15, lambda: find_app() is not None)
app = find_app()
if app is None:
    fail("no accessible application named zorbelio on the bus")
frame = fresh(app)[0]
if frame.name != "ZORBELIO":
    fail(f"the window is named {frame.name!r}")
if frame.getRole() != pyatspi.ROLE_FRAME:
    fail(f"the window's role is {frame.getRoleName()!r}, not frame")
if find_only:
    print("screen reader: found the ZORBELIO window")
    sys.exit(0)


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (box.x, box.y, box.width, box.height)


def mapped(x, y, w, h):
    # A design rectangle in screen pixels: its edges scaled and rounded, as Qt places widgets.
    x0, y0 = round(x * scale), round(y * scale)
    return (x0, y0, round((x + w) * scale) - x0, round((y + h) * scale) - y0)


def near(box, want):
    return all(abs(a - b) <= 1 for a, b in zip(box, want))


if scale is not None:
    if extents(frame) != (0, 0, width, height):
        fail(f"at scale {scale} the window says it is at {extents(frame)}, on a {width}x{height} screen")
    step = one(frame, pyatspi.ROLE_PUSH_BUTTON, "PROVACI")
    if not near(extents(step), mapped(645, 520, 123, 32)):
        fail(f"at scale {scale} PROVACI says it is at {extents(step)}, not {mapped(645, 520, 123, 32)}")
    message = one(frame, pyatspi.ROLE_NOTIFICATION)
    if not near(extents(message), mapped(612, 120, 185, 363)):
        fail(f"at scale {scale} the message says it is at {extents(message)}")
    step.queryAction().doAction(0)
    table = one(frame, pyatspi.ROLE_TABLE)
    pump(5, lambda: fresh(table).childCount == 100)
    cells = list(fresh(table))
    for n in (0, 9, 54, 99):
        want = mapped(100 * (n % 6), 30 * (n // 6), 100, 30)
        if not near(extents(cells[n]), want):
            fail(f"at scale {scale} cell {n} says it is at {extents(cells[n])}, drawn at {want}")
    x, y, w, h = extents(cells[54])
    hit = table.queryComponent().getAccessibleAtPoint(x + w // 2, y + h // 2, pyatspi.DESKTOP_COORDS)
    if hit is None or not hit.name.startswith("54 "):
        fail(f"at scale {scale} the point in cell 54 finds {hit.name if hit else None!r}")
    print(x, y, w, h)
    sys.exit(0)

step = one(frame, pyatspi.ROLE_PUSH_BUTTON, TEXTS["stepCaption"])
exit_button = one(frame, pyatspi.ROLE_PUSH_BUTTON, TEXTS["exitCaption"])
message = one(frame, pyatspi.ROLE_NOTIFICATION)


# The program learns of this client's listeners from the registry in its own time, later on a
# loaded machine, and sends no event before it has: move the focus to ESCI and back to the
# step button until an event comes through, so that none of the turn's is lost.
def focus_round_trip():
    events.clear()
    exit_button.queryComponent().grabFocus()
    step.queryComponent().grabFocus()
    return pump(0.5, lambda: any(e[0] == "object:state-changed:focused" for e in events))


# The program asks the registry for the listeners as it connects, then follows its news of
# new ones: a listener registered between the two may be news it never gets. Until an event comes
# through, this client registers its listeners anew every few round trips, as news again.
listened = time.monotonic() + 30
trips = 0
while not focus_round_trip():
    if time.monotonic() > listened:
        fail("no event from the program in 30 s")
    trips += 1
    if trips % 4 == 0:
        pyatspi.Registry.deregisterEventListener(record, *LISTENED)
        pyatspi.Registry.registerEventListener(record, *LISTENED)
pump(0.5)  # the rest of the round trip's events
table = one(frame, pyatspi.ROLE_TABLE)
greeting = TEXTS["greetingSpoken"]
if fresh(message).name != greeting:
    fail(f"the greeting reads {message.name!r}")
labels = [r.getTarget(0).name for r in step.getRelationSet() if r.getRelationType() == pyatspi.RELATION_LABELLED_BY]
if labels != [greeting]:
    fail(f"the step button is labelled by {labels}")
for label in descendants(frame):
    if label.getRole() == pyatspi.ROLE_LABEL and not label.name and label.getState().contains(pyatspi.STATE_SHOWING):
        fail("an empty, unnamed label is reported as showing")
if os.environ.get("ZORBELIO_TURN_TEXTS"):
    groups = [n for n in descendants(frame) if n.name == TEXTS["languageChoice"] and n.getRole() == pyatspi.ROLE_PANEL]
    if len(groups) != 1:
        fail(f"{len(groups)} groups named {TEXTS['languageChoice']!r}, the choice of language")
    choice = [n for n in descendants(groups[0]) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    spoken = []
    for option in choice:
        attributes = dict(pair.split(":", 1) for pair in option.queryText().getAttributes(0)[0].split(";") if ":" in pair)
        code = attributes.get("language", "").strip()
        own = json.loads(subprocess.run([os.environ["ZORBELIO_TURN_TEXTS"], code], check=True, capture_output=True,
                                        text=True).stdout)["name"] if code else None
        if option.name != own:
            fail(f"the choice's {option.name!r} is spoken in {code!r}, whose own name is {own!r}")
        if option.getState().contains(pyatspi.STATE_CHECKED) != (code == TEXTS["code"]):
            fail(f"the choice's {option.name!r} is {'' if code == TEXTS['code'] else 'not '}the window's language")
        spoken.append(code)
    if len(spoken) != 15 or spoken[0] != "it" or TEXTS["code"] not in spoken:
        fail(f"the choice of language reads {spoken}")
state = fresh(table).getState()
if table.childCount != 0 or not state.contains(pyatspi.STATE_VISIBLE) or not state.contains(pyatspi.STATE_SHOWING):
    fail("before the first deal the table should be there, showing, and empty")

expected = TEXTS["stepsSpoken"]
concentrate = " ".join(TEXTS["harder"].split())
press = step.queryAction()
secret = None
stepped = float("-inf")  # when the last step was announced
for click in range(1, 7):
    events.clear()
    time.sleep(max(0.0, stepped + PRESS_PACE - time.monotonic()))
    press.doAction(0)
    announced = lambda: any(e[0] == "object:state-changed:showing" and e[1] == pyatspi.ROLE_NOTIFICATION
                            and e[3] == 1 for e in events)
    if not pump(5, announced):
        fail(f"click {click}: the message was not announced; events: {events}")
    stepped = time.monotonic()  # the click that changed it came before
    said = fresh(message).name
    if click == 1:
        cells = list(fresh(table))
        if len(cells) != 100 or table.queryTable().nRows != 17 or table.queryTable().nColumns != 6:
            fail(f"the table has {len(cells)} cells in {table.queryTable().nRows} rows")
        names = [c.name for c in cells]
        for n, name in enumerate(names):
            number, _, symbol = name.partition(" ")
            if number != str(n) or not symbol:
                fail(f"cell {n} is named {name!r}")
            extents = cells[n].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            if not (0 <= extents.x and extents.x + extents.width <= width and 0 <= extents.y
                    and extents.y + extents.height <= height and extents.width > 0):
                fail(f"cell {n} lies at {extents}, off the {width}x{height} screen")
        secrets = {names[n].partition(" ")[2] for n in range(0, 100, 9)}
        if len(secrets) != 1:
            fail(f"the multiples of 9 name different symbols: {secrets}")
        secret = secrets.pop()
        # Tab from the step button, past ESCI, into the table: its current cell gets the
        # focus and keeps it (the table may be named first, never after the cell).
        events.clear()
        subprocess.run(["xdotool", "key", "--delay", "100", "Tab", "Tab"], check=True)
        focused = lambda: [e for e in events if e[0] == "object:state-changed:focused"]
        on_cell = lambda: any(e[1] == pyatspi.ROLE_TABLE_CELL and e[3] == 1 for e in focused())
        if not pump(5, on_cell):
            fail(f"Tab into the table focused no cell; events: {focused()}")
        pump(1)
        last = focused()[-1]
        if last[1] != pyatspi.ROLE_TABLE_CELL or last[3] != 1 or not last[2].startswith("0 "):
            fail(f"after Tab into the table the cell lost the focus; events: {focused()}")
    if said == concentrate:
        continue
    if click <= 4:
        if said != expected[click - 1]:
            fail(f"click {click} says {said!r}")
        continue
    # The reveal.
    if said != TEXTS["revealSpoken"].replace("{symbol}", secret):
        fail(f"the reveal says {said!r}, the secret being {secret!r}")
    named = TEXTS["resultSpoken"].replace("{symbol}", secret)
    result = [n for n in descendants(frame) if n.name.startswith(TEXTS["resultSpoken"].split("{symbol}")[0])]
    if [r.name for r in result] != [named]:
        fail(f"the revealed symbol reads {[r.name for r in result]}, not {named!r}")
    if fresh(table).childCount != 0:
        fail("the table still has cells after the reveal")
    if fresh(step).name != TEXTS["againCaption"]:
        fail(f"the step button reads {step.name!r} after the reveal")
    print(f"screen reader: greeting labels {TEXTS['stepCaption']}; {click} clicks announced; 100 cells; the reveal names {secret}")
    sys.exit(0)
fail("no reveal after 6 presses")
