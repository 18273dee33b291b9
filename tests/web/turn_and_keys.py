# SPDX-License-Identifier: GPL-3.0-or-later
"""Turn and keys: a whole turn with every text; the keyboard (Enter, Space, a held Enter, Tab,
the arrows, Home and End); one press, one step (a double click, two quick keys, a double
tap); the grid and the live region; the focus frames; a long press; the reveal's motion; and,
in Chromium, what a reader and a home screen are given (the accessibility tree, axe-core's
audit, installing, the page without JavaScript, the ended page read)."""
import contextlib
import json
import os

from groups import group
from harness import snippets
from harness.checking import check
from harness.facts import STEP_PRESS_INTERVAL, TEXTS
from harness.page import DOWN, END, ENTER, HOME, LEFT, RIGHT, SHIFT, SPACE, TAB, UP, WINDOW
from playing import (HARDER, REVEAL, STEPS, UNSELECTABLE, long_press, result_spoken, reveal_spoken,
                     whole_turn)

script = snippets.beside(__file__)


@group()
def turn(run):
    """A whole turn, the keyboard, the grid and the live region."""
    page = run.page
    e = page.engine
    page.open()
    secret = whole_turn(page)
    print(f"{e}: a whole turn: every text as on the desktop, the secret {secret!r} named at the reveal", flush=True)
    keyboard(page)
    print(f"{e}: Enter, Space, a held Enter, Tab, the arrows, Home and End, Shift+Tab", flush=True)
    grid_and_live_region(page)
    print(f"{e}: the grid and the live region", flush=True)
    focus_frames(page)
    print(f"{e}: the focus frame after a click and after Tab", flush=True)
    selection(page)


def keyboard(page):
    """Enter and Space press the focused button; a held Enter presses once; Tab goes to ESCI
    and into the table at its first cell; the arrows, Home and End walk it; Shift+Tab leaves."""
    e = page.engine
    page.open()
    check(page.focused() == "Command2", f"{e}: the step button has no focus at start ({page.focused()})")
    if page.keys_press_buttons:
        page.keys(ENTER)
        page.wait(lambda: page.message() == STEPS[0], f"{e}: Enter did not press the step button")
        page.step_seen()
        page.paced()
        page.keys(SPACE)
        page.wait(lambda: page.message() == STEPS[1], f"{e}: Space did not press the step button")
        page.step_seen()
        page.paced()
        # The key's release comes after all its repeats: once the page has seen it, every
        # repeat has had its chance to press again.
        page.js(script("release_watch"))
        if page.hold(ENTER, 20):
            page.wait(lambda: page.js("return window.zorbelioReleased"), f"{e}: a held Enter was never released")
            check(page.message() == STEPS[2], f"{e}: a held Enter gave {page.message()!r}, not one step: {STEPS[2]!r}")
    else:
        print(f"{e}: its driver's keys press no button; Enter, Space and a held Enter are the other engines' "
              "checks, and the same keys' events, with their repeats, still reach the button here", flush=True)
        page.js(script("key_events"))
        page.hold(ENTER, 3)
        check(page.js("return window.zorbelioKeys") == [["Enter", False, False]] + [["Enter", True, True]] * 3,
              f"{e}: a held Enter's repeats are not all refused: {page.js('return window.zorbelioKeys')}")
        for _ in STEPS[:3]:
            page.click_step()
    if not check(page.message() == STEPS[2], f"{e}: the keys' checks stand at {page.message()!r}, not at {STEPS[2]!r}"):
        return
    page.keys(TAB)
    check(page.focused() == "Command1", f"{e}: Tab from the step button went to {page.focused()}")
    page.keys(TAB)
    check(page.focused() == "cell0", f"{e}: Tab from ESCI went to {page.focused()}, not the table's first cell")
    for key, cell in [(RIGHT, 1), (DOWN, 7), (END, 11), (HOME, 6), (UP, 0), (LEFT, 0)]:
        page.keys(key)
        check(page.focused() == f"cell{cell}", f"{e}: the arrows reached {page.focused()}, not cell{cell}")
    page.keys(SHIFT + TAB)
    check(page.focused() == "Command1", f"{e}: Shift+Tab from the table went to {page.focused()}")


def grid_and_live_region(page):
    """What a reader is given: a named grid of 17 rows over the drawn table, each cell named by
    its number and symbol, a polite live region holding the message as spoken."""
    e = page.engine
    page.open()
    check(page.js("const l = document.getElementById('Label1');"
                  "return l.getAttribute('aria-live') === 'polite' && l.contains(document.getElementById('messageSpoken'))"),
          f"{e}: no live region with the spoken message")
    page.click_step()
    grid = page.js(script("grid"))
    check(grid == {"role": "grid", "name": TEXTS["tableName"], "rows": 17, "hidden": False, "inside": True},
          f"{e}: the grid is {grid}")
    check(page.spoken() == TEXTS["stepsSpoken"][0], f"{e}: the live region says {page.spoken()!r}, "
          f"not {TEXTS['stepsSpoken'][0]!r}")
    if page.engine != "Chromium":
        print(f"{e}: no DevTools accessibility tree here: the roles and names are checked in the page"
              + (", and its tree through AT-SPI by web_reader_firefox" if page.engine == "Firefox" else ""), flush=True)


FOCUS = "rgb(232, 62, 0)"


def focus_frames(page):
    """The focus frame is the keyboard's: after a click on PROVACI none shows on it, and Tab
    from there frames ESCI, then the table's first cell; Tab frames the choice of language's links."""
    e = page.engine
    page.open()
    page.click_step()
    seen = page.js(script("focused"))
    check(seen[0] == "Command2" and seen[1] == "none", f"{e}: after a click PROVACI shows a frame: {seen}")
    for key, where in [(TAB, "Command1"), (TAB, "cell0")]:
        page.keys(key)
        seen = page.js(script("focused"))
        if page.tab_shows_focus:
            check(seen == [where, "solid", FOCUS, True], f"{e}: after Tab {where} shows {seen}, not a solid {FOCUS} frame")
        else:
            # The frame follows :focus-visible, which this driver's Tab does not give.
            check(seen[0] == where and seen[1] == ("solid" if seen[3] else "none"),
                  f"{e}: after Tab the frame does not follow :focus-visible: {seen}")
    # The choice of language, on the greeting of a page not yet pressed: reached by Tab after ESCI.
    page.open()
    page.keys(TAB, TAB)
    seen = page.js(script("focused"))
    check(seen[0] == "it" and seen[1] == ("solid" if seen[3] else "none") and (seen[3] or not page.tab_shows_focus),
          f"{e}: Tab to the first language shows {seen}")
    if not page.tab_shows_focus:
        print(f"{e}: its driver's Tab does not count as the keyboard's for :focus-visible after a click: the frame "
              "is checked to follow :focus-visible (the frame after Tab is Chromium's check)", flush=True)


def selection(page):
    e = page.engine
    page.open()
    long_press(page, UNSELECTABLE + ["#languages a"])
    address = page.js(script("selection"), ["Label2"])[0]
    check(address[1] != "none", f"{e}: the address cannot be selected: {address}")
    callout = page.js("return CSS.supports('-webkit-touch-callout', 'none')")
    print(f"{e}: a long press selects nothing on the trick" +
          ("" if callout else " (this engine knows no -webkit-touch-callout: it opens no callout)"), flush=True)


# The second press of a double click or a double tap, or of a key pressed twice quickly, in
# seconds after the first (as seen on phones: a double tap's two taps 90 ms apart).
QUICK = 0.09


def doubled_turn(page, e, press_twice):
    """A whole turn and the next one's first step, each press made twice quickly: every
    instruction shown in order, one step for each pair, none skipped. False where the driver
    made a pair's two presses a step's interval apart or more (a loaded machine), which two
    presses are meant to be: then the turn says nothing, and is to be tried again."""
    page.js(script("count_clicks"))  # after the page's own handlers: once counted, a click has been handled
    clicks = lambda: page.js("return window.zorbelioClicks")  # noqa: E731
    shown = []
    while len(shown) < 8 and REVEAL not in shown[:-1]:
        before, counted = page.message(), len(clicks())
        page.paced()
        press_twice()
        if not page.wait(lambda: len(clicks()) == counted + 2,
                         f"{e}: the two presses came to the button as {len(clicks()) - counted} clicks, not 2"):
            return True
        first, second = clicks()[-2:]
        if second - first >= STEP_PRESS_INTERVAL * 1000:
            print(f"{e}: the driver made two quick presses {second - first:.0f} ms apart: the turn again", flush=True)
            return False
        page.wait(lambda: page.message() != before, f"{e}: two presses at {before!r} changed nothing")
        page.step_seen()
        shown.append(page.message())
    expected = STEPS + ([HARDER] if HARDER in shown else []) + [REVEAL, STEPS[0]]
    check(shown == expected, f"{e}: presses made twice showed {shown}, not every instruction in order, once each: {expected}")
    return True


@group()
def presses(run):
    """One press, one step: a double click on PROVACI, two quick presses of Enter (where the
    driver's keys press buttons) and a double tap (where the engine emulates touch: on the phone
    of the report, 390x844), each a whole turn; ESCI pressed right after a step ends the page at
    once."""
    page = run.page
    e = page.engine
    ways = [("a double click", WINDOW, lambda: page.double_click("Command2", QUICK))]
    if page.keys_press_buttons:
        ways.append(("Enter twice", WINDOW, lambda: page.key_twice(ENTER, QUICK)))
    if page.touch:
        ways.append(("a double tap", (390, 844), lambda: page.double_tap("Command2", QUICK)))
    for how, (width, height), press_twice in ways:
        for _ in range(3):
            page.open(width, height, 1)
            check(page.focused() == "Command2", f"{e}: the step button has no focus at start ({page.focused()})")
            if doubled_turn(page, f"{e} ({how})", press_twice):
                break
        else:
            check(False, f"{e} ({how}): could not set up the case: in three turns the driver never made every "
                  f"pair of presses less than {STEP_PRESS_INTERVAL * 1000:.0f} ms apart")
    page.open()
    (x, y), (ex, ey) = page.centre("Command2"), page.centre("Command1")
    click = [{"type": "pointerDown", "button": 0}, {"type": "pointerUp", "button": 0}]
    page.actions([{"type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"}, "actions": [
        {"type": "pointerMove", "x": x, "y": y}, *click, {"type": "pointerMove", "x": ex, "y": ey}, *click]}])
    page.wait(lambda: page.ended(), f"{e}: ESCI pressed right after a step did not end the page: {page.describe()}",
              seconds=5)
    print(f"{e}: {', '.join(how for how, _, _ in ways)}: one step each, every instruction shown in order; ESCI "
          "right after a step ends the page", flush=True)
    if not page.keys_press_buttons:
        print(f"{e}: its driver's keys press no button: two quick presses of Enter are the other engines' check",
              flush=True)
    if not page.touch:
        print(f"{e}: its driver emulates no touch: the double tap is Chromium's check", flush=True)


def sampled_reveal(page):
    """A new turn played to the click before its reveal, and that click's frames; with the
    turn's cells."""
    page.click_step()  # a new turn's table
    cells = page.cells()
    for _ in range(5):
        if page.message() in (STEPS[3], HARDER):
            page.paced()
            frames = page.js_async(script("reveal_frames"))
            page.step_seen()
            if frames is not None:
                return cells, frames
        else:
            page.click_step()
    return cells, None


@group()
def reveal(run):
    """The symbol grows and fades in, then holds still at its box, the turn's secret; with
    less motion asked for, it is there at once. Either way it is named once, as before."""
    page, make_page = run.page, run.make_page
    e = page.engine
    for less in (False, True):
        what = "with less motion" if less else "in motion"
        with (make_page.asking_less_motion(page.url) if less else contextlib.nullcontext(page)) as shown:
            shown.open()
            cells, frames = sampled_reveal(shown)
            check(frames, f"{e}: {what}: the turn did not reach the reveal")
            if not frames:
                continue
            _, width, height, opacity, transform = frames[-1]
            check(opacity == 1 and transform == "none", f"{e}: {what}: the symbol is not at rest at the end: {frames[-1]}")
            if less:
                moved = [f for f in frames if f[1:4] != [width, height, 1]]
                check(not moved, f"{e}: with less motion the symbol moved: {moved[:3]}")
            else:
                first = frames[0]
                check(first[1] < 0.9 * width and first[2] < 0.9 * height and first[3] < 0.5,
                      f"{e}: the symbol's first frame is not small and faint: {first} (at rest {width}x{height})")
                growing = all(b[1] >= a[1] - 0.01 and b[3] >= a[3] - 0.001 for a, b in zip(frames, frames[1:]))
                between = [f for f in frames if first[1] < f[1] < width]
                at_rest = next((f[0] for f in frames if f[1:4] == [width, height, 1]), None)
                # Three frames at least on the way, or, where a busy machine gave the page fewer
                # frames than that in the motion's time, all but the first two (a frame may
                # still show the one before it: the motion's step comes after the sampling).
                moving = [f for f in frames if at_rest is None or f[0] < at_rest]
                wanted = min(3, len(moving) - 2)
                check(growing and len(between) >= wanted,
                      f"{e}: the symbol did not grow smoothly: {len(between)} of {len(moving)} frames on the way, "
                      f"{wanted} wanted: {frames[:12]}")
                check(at_rest is not None and at_rest < 1000, f"{e}: the symbol came to rest only at {at_rest} ms")
            secret = cells[0].split(" ", 1)[1]
            check(all(c.split(" ", 1)[1] == secret for c in cells[::9]), f"{e}: {what}: the multiples of 9 differ")
            label = shown.js("return document.getElementById('lblResult').getAttribute('aria-label')")
            check(label == result_spoken(secret), f"{e}: {what}: the symbol reads {label!r}, the table's is {secret!r}")
            check(shown.spoken() == reveal_spoken(secret),
                  f"{e}: {what}: the reveal is spoken as {shown.spoken()!r}")
    print(f"{e}: the reveal grows and fades in, then holds still; with less motion it is there at once", flush=True)


def accessibility_tree(page):
    page.open()
    page.click_step()
    nodes = page.cdp("Accessibility.getFullAXTree")["nodes"]
    role = lambda node: node.get("role", {}).get("value")
    name = lambda node: node.get("name", {}).get("value", "")
    by_id = {node["nodeId"]: node for node in nodes}
    grids = [node for node in nodes if role(node) in ("grid", "table")]
    if check(len(grids) == 1, f"{len(grids)} grids in the accessibility tree"):
        rows = [by_id[c] for c in grids[0].get("childIds", []) if role(by_id.get(c, {})) == "row"]
        check(len(rows) == 17, f"the grid has {len(rows)} rows, not 17")
        check(name(grids[0]) == TEXTS["tableName"], f"the grid is named {name(grids[0])!r}")
    cells = [name(node) for node in nodes if role(node) == "gridcell"]
    check(len(cells) == 100 and any(c.startswith("54 ") for c in cells), f"{len(cells)} named cells")
    live = [node for node in nodes
            if any(p["name"] == "live" and p["value"]["value"] == "polite" for p in node.get("properties", []))]
    check(live, "no live region")
    buttons = sorted(name(node) for node in nodes if role(node) == "button")
    check(buttons == sorted([TEXTS["exitCaption"], TEXTS["doneCaption"]]), f"buttons {buttons}")


def axe_violations(page, axe):
    """axe-core's audit of the page as it is: its violations, each [id, help, its elements]."""
    with open(axe, encoding="utf-8") as f:
        page.js(f.read())
    result = page.driver.execute_async_script(
        "const done = arguments[arguments.length - 1]; axe.run(document).then(r => done(r.violations))")
    return json.dumps([(v["id"], v["help"], [n["target"] for n in v["nodes"]]) for v in result]) if result else None


def audit(page, axe):
    page.open()
    page.click_step()
    violations = axe_violations(page, axe)
    check(not violations, f"axe-core: {violations}")


def installable(page):
    """A home screen can take it: Chromium finds nothing against installing it, and every icon
    that the manifest and the page name is there at its stated size."""
    page.open()
    errors = page.cdp("Page.getInstallabilityErrors")["installabilityErrors"]
    check(not errors, f"the page cannot be installed: {errors}")
    icons = page.driver.execute_async_script(script("icons"))
    check(len(icons) == 4 and all(stated == found for _, stated, found in icons), f"icons: {icons}")


def contrast(a, b):
    """WCAG's contrast ratio of two CSS rgb() colours."""
    def luminance(colour):
        channels = [int(c) / 255 for c in colour[colour.index("(") + 1:colour.index(")")].split(",")[:3]]
        linear = [c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4 for c in channels]
        return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2]
    light, dark = sorted([luminance(a), luminance(b)], reverse=True)
    return (light + 0.05) / (dark + 0.05)


def without_javascript(page):
    """JavaScript turned off: a legible line that says what to do, over the greeting, and the
    buttons seen as unable to act."""
    page.cdp("Emulation.setScriptExecutionDisabled", {"value": True})
    try:
        page.size(*WINDOW, 1)
        page.navigate(page.url)
        shown = page.driver.execute_cdp_cmd("Runtime.evaluate", {"returnByValue": True,
                                                                  "expression": script("no_script_line")})["result"].get("value")
    finally:
        page.cdp("Emulation.setScriptExecutionDisabled", {"value": False})
    if not check(shown, "without JavaScript there is no line"):
        return
    check("JavaScript" in shown["text"] and "attivalo" in shown["text"], f"the line says {shown['text']!r}")
    check(shown["visible"], "the line without JavaScript is not on the screen")
    check(contrast(shown["colour"], shown["background"]) >= 4.5,
          f"the line without JavaScript is {shown['colour']} on {shown['background']}")
    check(shown["buttons"] == "0.5", f"without JavaScript the buttons look live (opacity {shown['buttons']})")


def ended_for_readers(page, axe):
    """ESCI: the trick gone, the line and the button to play again in the accessibility tree
    (a status, a named button), the line where it came from the first (no layout shift), and
    axe-core's audit clean."""
    page.open()
    page.click_step()
    # The line's box as ESCI makes it, and three frames later: the same.
    boxes = page.js_async(script("ended_line_boxes"))
    check(boxes[0] is not None and boxes[0] == boxes[1], f"the ended line moved after it came: {boxes}")
    check(not page.js("return document.getElementById('Command2')"), "the buttons are still there after ESCI")
    nodes = page.cdp("Accessibility.getFullAXTree")["nodes"]
    named = sorted((node.get("role", {}).get("value"), node.get("name", {}).get("value", "")) for node in nodes
                   if node.get("role", {}).get("value") in ("button", "status"))
    check(named == [("button", TEXTS["playAgain"]), ("status", "")] or
          named == [("button", TEXTS["playAgain"]), ("status", TEXTS["ended"])],
          f"after ESCI the accessibility tree holds {named}")
    if axe:
        violations = axe_violations(page, axe)
        check(not violations, f"axe-core after ESCI: {violations}")


@group(devtools=True)
def page_reader(run):
    """The accessibility tree and axe-core's audit, installing, the page without JavaScript, and
    the ended page as a reader gets it."""
    if run.axe and not os.path.exists(run.axe):
        check(False, f"no axe-core at {run.axe} (scripts/install-deps test installs it)")
        return
    page, axe = run.page, run.axe
    accessibility_tree(page)
    if axe:
        audit(page, axe)
        print("the accessibility tree and axe-core's audit", flush=True)
    installable(page)
    without_javascript(page)
    print("without JavaScript a legible line and buttons seen unable", flush=True)
    ended_for_readers(page, axe)
    print("ESCI: the line and the button to play again, read as such; axe-core's audit of the ended page", flush=True)
