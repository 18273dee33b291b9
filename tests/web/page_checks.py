# SPDX-License-Identifier: GPL-3.0-or-later
"""The checks of the page that every browser engine must pass, through the Page of browsers.py:
a whole turn with every text; the 12 multiples of 9 alike on the canvas; the keyboard; one
press, one step (a double click, a double tap, two quick keys); the grid and the live region; the phone sizes; no console error and no request outside the page's
own files; a module that cannot come (held back, refused, not found), said so and tried again;
a browser without WebAssembly; a new version put on the host while a page is open; and a turn
offline after the first visit."""
import contextlib
import hashlib
import math
import os
import shutil
import subprocess
import sys
import tempfile
import threading

from harness.checking import SetUpFailed, check, failures
from harness.facts import GREETING, RIGHT_TO_LEFT, STEP_PRESS_INTERVAL, TEXTS, TEXTS_IN, site_facts, unhashed
from harness.host import Server
from harness.page import DOWN, END, ENTER, HOME, LEFT, RIGHT, SHIFT, SPACE, TAB, UP  # noqa: F401

# The page's texts, as the core has them (harness.facts.TEXTS).
STEPS, HARDER, REVEAL = TEXTS["steps"], TEXTS["harder"], TEXTS["reveal"]
NO_CONNECTION, NOT_SERVED, SLOW, TOO_OLD = TEXTS["offline"], TEXTS["unserved"], TEXTS["slow"], TEXTS["old"]


def reveal_spoken(symbol, texts=TEXTS):
    return texts["revealSpoken"].replace("{symbol}", symbol)


def result_spoken(symbol, texts=TEXTS):
    return texts["resultSpoken"].replace("{symbol}", symbol)

# The phones and tablets of every_screen's and the Chromium test's lists, upright and lying.
PHONES = [(320, 480), (360, 640), (390, 844), (768, 1024), (820, 1180)]


def whole_turn(page, texts=TEXTS):
    """A turn played with real clicks, each text as the desktop shows it, in the language of
    `texts` (the page's own, Italian, unless the address asks for another)."""
    e = f"{page.engine} ({texts['code']})" if texts is not TEXTS else page.engine
    check(page.caption() == texts["stepCaption"], f"{e}: the step button reads {page.caption()!r}")
    exit_caption = page.js("return document.getElementById('Command1').textContent")
    check(exit_caption == texts["exitCaption"], f"{e}: the exit button reads {exit_caption!r}")
    page.click_step()
    steps = texts["steps"]
    check(page.message() == steps[0], f"{e}: step 1 shows {page.message()!r}")
    check(page.spoken() == texts["stepsSpoken"][0], f"{e}: step 1 is said as {page.spoken()!r}")
    check(page.caption() == texts["doneCaption"], f"{e}: the caption is {page.caption()!r} during the turn")
    cells = page.cells()
    check(len(cells) == 100 and cells[54].startswith("54 ") and len(cells[54]) > 3, f"{e}: cells: {cells[:3]}...")
    secret = cells[0].partition(" ")[2]
    check(all(cells[n] == f"{n} {secret}" for n in range(0, 100, 9)), f"{e}: the multiples of 9 are not all the secret")
    if texts["symbolNames"]:
        named = {cell.partition(" ")[2] for cell in cells}
        check(named <= set(texts["symbolNames"]), f"{e}: cells named outside the language: {named - set(texts['symbolNames'])}")
    for expected in steps[1:]:
        page.click_step()
        check(page.message() == expected, f"{e}: expected {expected!r}, shown {page.message()!r}")
    page.click_step()
    if page.message() == texts["harder"]:
        page.click_step()
    check(page.message() == texts["reveal"], f"{e}: the reveal shows {page.message()!r}")
    check(page.revealed(), f"{e}: no symbol shown at the reveal")
    check(page.caption() == texts["againCaption"], f"{e}: the caption is {page.caption()!r} at the reveal")
    check(page.js("return document.getElementById('table').hidden"), f"{e}: the table is still there at the reveal")
    check(page.spoken() == reveal_spoken(secret, texts),
          f"{e}: the reveal is spoken as {page.spoken()!r}")
    label = page.js("return document.getElementById('lblResult').getAttribute('aria-label')")
    check(label == result_spoken(secret, texts), f"{e}: the revealed symbol is named {label!r}")
    reveal_named(page, texts)
    return secret


def reveal_named(page, texts=TEXTS):
    """At the reveal the live region names the revealed pictograph once, by the language's own
    name for it (its list of names, in the pictographs' order), whatever the rest of its
    sentence holds."""
    e = f"{page.engine} ({texts['code']})"
    pictograph = page.js("return document.getElementById('lblResult').textContent")
    if not check(pictograph in texts["pictographs"], f"{e}: the reveal shows {pictograph!r}, no pictograph of the table"):
        return
    name = texts["symbolNames"][texts["pictographs"].index(pictograph)]
    said = page.spoken()
    # The sentence's own words may hold the name's letters ("ом" in "котором"): counted apart.
    around = sum(part.count(name) for part in texts["revealSpoken"].split("{symbol}"))
    check(said.count(name) - around == 1,
          f"{e}: at the reveal of {pictograph} the live region says {said!r}, not its name {name!r} once")


def play_to_reveal(page, what):
    for _ in range(7):
        if page.revealed():
            break
        page.click_step()
    check(page.revealed(), f"{page.engine}: {what}: the turn did not reach the reveal")


# The reveal's click and the symbol's frames after it, sampled at each of the page's frames for
# 1.5 s: [ms since the click, width, height, opacity, transform]; null if that click did not
# reveal (the coin toss showed step 5 first).
REVEAL_FRAMES = """
    const done = arguments[arguments.length - 1], label = document.getElementById('lblResult');
    document.getElementById('Command2').click();
    if (label.hidden) return done(null);
    const frames = [], start = performance.now();
    const sample = () => {
        const box = label.getBoundingClientRect(), style = getComputedStyle(label);
        frames.push([performance.now() - start, box.width, box.height, parseFloat(style.opacity), style.transform]);
        if (performance.now() - start < 1500) requestAnimationFrame(sample); else done(frames);
    };
    sample();"""


def sampled_reveal(page):
    """A new turn played to the click before its reveal, and that click's frames; with the
    turn's cells."""
    page.click_step()  # a new turn's table
    cells = page.cells()
    for _ in range(5):
        if page.message() in (STEPS[3], HARDER):
            page.paced()
            frames = page.js_async(REVEAL_FRAMES)
            page.step_seen()
            if frames is not None:
                return cells, frames
        else:
            page.click_step()
    return cells, None


def reveal_motion(page, make_page):
    """The symbol grows and fades in, then holds still at its box, the turn's secret; with
    less motion asked for, it is there at once. Either way it is named once, as before."""
    e = page.engine
    for less in (False, True):
        shown = make_page.asking_less_motion(page.url) if less else page
        what = "with less motion" if less else "in motion"
        try:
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
        finally:
            if less:
                shown.quit()
    print(f"{e}: the reveal grows and fades in, then holds still; with less motion it is there at once", flush=True)


def multiples_alike(page, where):
    """The 12 multiples of 9 show the same pixels on the canvas, and the other cells not all
    (waited for: the table is drawn again once its fonts have come)."""
    e = page.engine
    images = []

    def alike():
        images[:] = page.symbol_images()
        return (images[0][1] > 10 and all(images[n] == images[0] for n in range(9, 100, 9)) and
                all(lit > 10 for _, lit in images))

    if not page.until(alike, seconds=10):
        check(False, f"{e}: the multiples of 9 do not show the same image ({where}): "
              f"{[images[n] for n in range(0, 100, 9)]}")
        return images
    check(any(images[n] != images[0] for n in range(100) if n % 9), f"{e}: every cell shows the secret ({where})")
    return images


# The drawn table's closest gaps from the canvas's pixels, in CSS pixels: between the ink of a
# cell's pictograph and that of the cell below it (the longest run of rows without pictograph
# ink in the cell's column, from the one's middle to the other's), and between a number's ink
# and its own pictograph's (along the cell's row, past the number's leading space, where the
# last column's widest pictographs may reach); with the table's font. A pixel is ink where
# the text covers half of it or more.
TABLE_GAPS = """
    const canvas = document.getElementById('tableCanvas'), area = canvas.getBoundingClientRect();
    const ratio = canvas.width / area.width, font = parseFloat(canvas.style.fontSize);
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    const inked = (x, y) => data[4 * (y * canvas.width + x) + 3] >= 128;
    const yellow = (x, y) => inked(x, y) && data[4 * (y * canvas.width + x) + 2] < 128;
    const white = (x, y) => inked(x, y) && data[4 * (y * canvas.width + x) + 2] >= 128;
    const box = (n) => {
        const r = document.getElementById('cell' + n).getBoundingClientRect();
        return [Math.round((r.left - area.left) * ratio), Math.round((r.top - area.top) * ratio),
                Math.round(r.width * ratio), Math.round(r.height * ratio)];
    };
    let rows = Infinity, inCell = Infinity;
    for (let n = 0; n < 100; ++n) {
        const [x, y, w] = box(n), middle = Math.round(0.64 * font * ratio);
        if (n + 6 < 100) {
            const below = box(n + 6)[1];
            let run = 0, longest = 0;
            for (let row = y + middle; row <= below + middle && row < canvas.height; ++row) {
                let any = false;
                for (let col = x; col < Math.min(x + w, canvas.width) && !any; ++col) any = yellow(col, row);
                run = any ? 0 : run + 1;
                longest = Math.max(longest, run);
            }
            rows = Math.min(rows, longest / ratio);
        }
        let numberRight = -1, symbolLeft = Infinity;
        const from = x + Math.round(0.3 * font * ratio);
        for (let row = y + Math.round(0.2 * font * ratio); row < y + Math.round(0.9 * font * ratio); ++row)
            for (let col = x; col < Math.min(x + w, canvas.width); ++col) {
                if (white(col, row)) numberRight = Math.max(numberRight, col);
                else if (col >= from && yellow(col, row)) symbolLeft = Math.min(symbolLeft, col);
            }
        if (numberRight >= 0 && symbolLeft < Infinity) inCell = Math.min(inCell, (symbolLeft - numberRight - 1) / ratio);
    }
    return {font, ratio, rows, inCell};"""


def table_apart(page, where, deals):
    """In a compact arrangement, over a few deals: no pictograph's ink within 2 pixels and 8 %
    of the table's font of the one below it, nor of its own number's, from the canvas's pixels
    (whole device pixels: the least gap on the device's pixel grid, rounded down)."""
    for deal in range(deals):
        if deal:
            play_to_reveal(page, where)
            page.click_step()
            multiples_alike(page, where)
        gaps = page.js(TABLE_GAPS)
        least = math.floor(max(2, 0.08 * gaps["font"]) * gaps["ratio"]) / gaps["ratio"]
        check(gaps["rows"] >= least, f"{page.engine}: a pictograph {gaps['rows']:.2f} px from the one below it, under "
              f"{least:.2f} ({where})")
        check(gaps["inCell"] >= least, f"{page.engine}: a number {gaps['inCell']:.2f} px from its pictograph, under "
              f"{least:.2f} ({where})")


def on_screen(page, width, height):
    """Every control inside the window, the buttons easy to tap on a small screen, no scrolling."""
    e, where = page.engine, f"{width}x{height}"
    m = page.js("""
        const r = id => { const b = document.getElementById(id).getBoundingClientRect(); return [b.left, b.top, b.width, b.height]; };
        return {boxes: Object.fromEntries(['Command2', 'Command1', 'Label1', 'Label2', 'tableCanvas'].map(id => [id, r(id)])),
                message: parseFloat(getComputedStyle(document.getElementById('Label1')).fontSize),
                scrolls: document.scrollingElement.scrollHeight > innerHeight || document.scrollingElement.scrollWidth > innerWidth};""")
    for name, (x, y, w, h) in m["boxes"].items():
        check(x >= 0 and y >= 0 and x + w <= width + 0.5 and y + h <= height + 0.5, f"{e}: {name} is off the window ({where})")
    if width < 800 or height < 600 or height > width:
        # A phone, a small window, a tablet held upright: the compact arrangement's sizes.
        for name in ("Command2", "Command1"):
            check(min(m["boxes"][name][2:]) >= 44, f"{e}: {name} is {m['boxes'][name][2:]} ({where})")
        check(m["message"] >= min(width, height) / 30, f"{e}: the message is {m['message']} px ({where})")
    check(not m["scrolls"], f"{e}: the page scrolls ({where})")


# The revealed symbol's colour.
CYAN = (0, 255, 255)


def reveal_fills_its_box(page, width, height):
    """In a compact arrangement (a window under the design's size, or upright), the revealed
    symbol at rest fills the box the table leaves, as the screen shows it: its font at least
    60 % of the box's shorter side, its ink centred within 5 % of the box's size and inside it
    with a margin."""
    if width >= 800 and height >= 600 and width > height:
        return
    where = f"{page.engine} at {width}x{height}"
    page.wait(lambda: page.js("const e = document.getElementById('lblResult'), s = getComputedStyle(e);"
                              "return !e.hidden && s.opacity === '1' && s.transform === 'none'"),
              f"the revealed symbol at rest ({where})")
    box, font = page.js("const r = document.getElementById('tableCanvas').getBoundingClientRect();"
                        "return [[r.left, r.top, r.width, r.height],"
                        " parseFloat(getComputedStyle(document.getElementById('lblResult')).fontSize)]")
    check(font >= 0.6 * min(box[2], box[3]),
          f"the revealed symbol's font is {font} px, under 60 % of its box {box[2]:.0f}x{box[3]:.0f} ({where})")
    ink = page.ink(box, CYAN)
    if not check(ink is not None, f"no revealed symbol in the table's box {box} ({where})"):
        return
    symbol = page.js("return document.getElementById('lblResult').textContent")
    margin = 2
    check(ink[0] >= box[0] + margin and ink[1] >= box[1] + margin and ink[2] <= box[0] + box[2] - margin
          and ink[3] <= box[1] + box[3] - margin,
          f"the revealed {symbol}'s ink {ink} is not inside its box {box} with {margin} px to spare ({where})")
    print(f"{where}: the revealed {symbol} at {font:.0f} px in its box {box[2]:.0f}x{box[3]:.0f}, its ink "
          f"{ink[2] - ink[0]:.0f}x{ink[3] - ink[1]:.0f}", flush=True)
    for axis, name in [(0, "across"), (1, "down")]:
        off = (ink[axis] + ink[axis + 2]) / 2 - (box[axis] + box[axis + 2] / 2)
        check(abs(off) <= 0.05 * box[axis + 2],
              f"the revealed {symbol}'s ink is {off:.1f} px off its box's centre {name}, over 5 % of "
              f"{box[axis + 2]:.0f} ({where})")


def screens(page, turned):
    """The 12 multiples alike at pixel ratios 1, 2 and 3 where the engine takes them, and the
    phone sizes upright; or, `turned`, the phone sizes lying: where the engine takes a window of
    that size, each played to its reveal, with its table's gaps and its revealed symbol checked
    in a compact arrangement."""
    tried, untaken = [], []
    for width, height, ratio in [] if turned else [(1280, 800, 1), (1920, 1080, 2), (360, 640, 3)]:
        if page.open(width, height, ratio):
            page.click_step()
            multiples_alike(page, f"{width}x{height} at ratio {ratio}")
            tried.append(f"{width}x{height}@{ratio}")
        else:
            untaken.append(f"{width}x{height}@{ratio}")
    for w, h in [(height, width) if turned else (width, height) for width, height in PHONES]:
        if not page.open(w, h, 1):
            untaken.append(f"{w}x{h}")
            continue
        on_screen(page, w, h)
        page.click_step()
        multiples_alike(page, f"{w}x{h}")
        if w < 800 or h < 600 or h >= w:
            # More deals lying, where the height sets the rows' pitch.
            table_apart(page, f"{w}x{h}", deals=3 if turned else 2)
        play_to_reveal(page, f"at {w}x{h}")
        reveal_fills_its_box(page, *page.viewport()[:2])
        tried.append(f"{w}x{h}")
    print(f"{page.engine}: screens {', '.join(tried)}", flush=True)
    if untaken:
        print(f"{page.engine}: sizes this engine's window cannot take: {', '.join(untaken)}", flush=True)
    if not page.touch:
        print(f"{page.engine}: its driver emulates no touch: the phone sizes are played with clicks "
              "(taps are Chromium's check, web_page)", flush=True)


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
        page.js("window.zorbelioReleased = false; document.getElementById('Command2').addEventListener('keyup', "
                "() => { window.zorbelioReleased = true; }, { once: true })")
        if page.hold(ENTER, 20):
            page.wait(lambda: page.js("return window.zorbelioReleased"), f"{e}: a held Enter was never released")
            check(page.message() == STEPS[2], f"{e}: a held Enter gave {page.message()!r}, not one step: {STEPS[2]!r}")
    else:
        print(f"{e}: its driver's keys press no button; Enter, Space and a held Enter are the other engines' "
              "checks, and the same keys' events, with their repeats, still reach the button here", flush=True)
        page.js("window.zorbelioKeys = []; document.getElementById('Command2').addEventListener('keydown', "
                "(event) => zorbelioKeys.push([event.key, event.repeat, event.defaultPrevented]))")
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


# The second press of a double click or a double tap, or of a key pressed twice quickly, in
# seconds after the first (as seen on phones: a double tap's two taps 90 ms apart).
QUICK = 0.09

COUNT_CLICKS = ("window.zorbelioClicks = []; document.getElementById('Command2')"
                ".addEventListener('click', (event) => { window.zorbelioClicks.push(event.timeStamp); })")


def doubled_turn(page, e, press_twice):
    """A whole turn and the next one's first step, each press made twice quickly: every
    instruction shown in order, one step for each pair, none skipped. False where the driver
    made a pair's two presses a step's interval apart or more (a loaded machine), which two
    presses are meant to be: then the turn says nothing, and is to be tried again."""
    page.js(COUNT_CLICKS)  # after the page's own handlers: once counted, a click has been handled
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
    turn = STEPS + ([HARDER] if HARDER in shown else []) + [REVEAL, STEPS[0]]
    check(shown == turn, f"{e}: presses made twice showed {shown}, not every instruction in order, once each: {turn}")
    return True


def quick_presses(page):
    """One press, one step: a double click on PROVACI, two quick presses of Enter (where the
    driver's keys press buttons) and a double tap (where the engine emulates touch: on the phone
    of the report, 390x844), each a whole turn; ESCI pressed right after a step ends the page at
    once."""
    e = page.engine
    ways = [("a double click", (1280, 800), lambda: page.double_click("Command2", QUICK))]
    if page.keys_press_buttons:
        ways.append(("Enter twice", (1280, 800), lambda: page.key_twice(ENTER, QUICK)))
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


def grid_and_live_region(page):
    """What a reader is given: a named grid of 17 rows over the drawn table, each cell named by
    its number and symbol, a polite live region holding the message as spoken."""
    e = page.engine
    page.open()
    check(page.js("const l = document.getElementById('Label1');"
                  "return l.getAttribute('aria-live') === 'polite' && l.contains(document.getElementById('messageSpoken'))"),
          f"{e}: no live region with the spoken message")
    page.click_step()
    grid = page.js("""
        const t = document.getElementById('table'), rows = t.querySelectorAll(':scope > [role=row]');
        const canvas = document.getElementById('tableCanvas').getBoundingClientRect();
        const inside = [...t.querySelectorAll('[role=gridcell]')].every(c => {
            const r = c.getBoundingClientRect();
            return r.width > 0 && r.left >= canvas.left - 0.5 && r.right <= canvas.right + 0.5 &&
                   r.top >= canvas.top - 0.5 && r.bottom <= canvas.bottom + 0.5; });
        return {role: t.getAttribute('role'), name: t.getAttribute('aria-label'), rows: rows.length,
                hidden: t.hidden, inside: inside};""")
    check(grid == {"role": "grid", "name": TEXTS["tableName"], "rows": 17, "hidden": False, "inside": True},
          f"{e}: the grid is {grid}")
    check(page.spoken() == TEXTS["stepsSpoken"][0], f"{e}: the live region says {page.spoken()!r}, "
          f"not {TEXTS['stepsSpoken'][0]!r}")
    if page.engine != "Chromium":
        print(f"{e}: no DevTools accessibility tree here: the roles and names are checked in the page"
              + (", and its tree through AT-SPI by web_reader_firefox" if page.engine == "Firefox" else ""), flush=True)


FOCUS = "rgb(232, 62, 0)"
# The focused element, its frame, and whether the browser counts its focus as the keyboard's.
FOCUSED = """const a = document.activeElement, style = getComputedStyle(a);
    return [a.id || a.hreflang, style.outlineStyle, style.outlineColor, a.matches(':focus-visible')];"""


def focus_frames(page):
    """The focus frame is the keyboard's: after a click on PROVACI none shows on it, and Tab
    from there frames ESCI, then the table's first cell; Tab frames the choice of language's links."""
    e = page.engine
    page.open()
    page.click_step()
    seen = page.js(FOCUSED)
    check(seen[0] == "Command2" and seen[1] == "none", f"{e}: after a click PROVACI shows a frame: {seen}")
    for key, where in [(TAB, "Command1"), (TAB, "cell0")]:
        page.keys(key)
        seen = page.js(FOCUSED)
        if page.tab_shows_focus:
            check(seen == [where, "solid", FOCUS, True], f"{e}: after Tab {where} shows {seen}, not a solid {FOCUS} frame")
        else:
            # The frame follows :focus-visible, which this driver's Tab does not give.
            check(seen[0] == where and seen[1] == ("solid" if seen[3] else "none"),
                  f"{e}: after Tab the frame does not follow :focus-visible: {seen}")
    # The choice of language, on the greeting of a page not yet pressed: reached by Tab after ESCI.
    page.open()
    page.keys(TAB, TAB)
    seen = page.js(FOCUSED)
    check(seen[0] == "it" and seen[1] == ("solid" if seen[3] else "none") and (seen[3] or not page.tab_shows_focus),
          f"{e}: Tab to the first language shows {seen}")
    if not page.tab_shows_focus:
        print(f"{e}: its driver's Tab does not count as the keyboard's for :focus-visible after a click: the frame "
              "is checked to follow :focus-visible (the frame after Tab is Chromium's check)", flush=True)


# A long press on these selects nothing and opens no callout; the address can be copied.
UNSELECTABLE = ["Label1", "Command2", "Command1", "lblResult", "tableCanvas", "table"]
SELECTION = """return arguments[0].map((id) => {
        const e = document.getElementById(id) || document.querySelector(id), style = getComputedStyle(e);
        return [id, style.userSelect || style.webkitUserSelect,
                CSS.supports('-webkit-touch-callout', 'none') ? style.webkitTouchCallout : 'none'];
    });"""


def long_press(page, ids=UNSELECTABLE):
    """The trick's controls, its message, the revealed symbol and the table: user-select none
    (-webkit-user-select in WebKit) and, where the engine knows it, -webkit-touch-callout none."""
    e = page.engine
    seen = page.js(SELECTION, ids)
    check(all(select == "none" and callout == "none" for _, select, callout in seen),
          f"{e}: a long press may select or call out on: {[s for s in seen if s[1:] != ['none', 'none']]}")
    return seen


def selection(page):
    e = page.engine
    page.open()
    long_press(page, UNSELECTABLE + ["#languages a"])
    address = page.js(SELECTION, ["Label2"])[0]
    check(address[1] != "none", f"{e}: the address cannot be selected: {address}")
    callout = page.js("return CSS.supports('-webkit-touch-callout', 'none')")
    print(f"{e}: a long press selects nothing on the trick" +
          ("" if callout else " (this engine knows no -webkit-touch-callout: it opens no callout)"), flush=True)


@contextlib.contextmanager
def first_visit(make_page, site, faults=(), query="", page_script=None):
    """A first visit, on an origin of its own, to a host that gives the paths these faults
    ((path, fault, n), as Server.fault takes them), at the page's address with `query`
    ("?lingua=de"), with a script of the test's run before the page's own: yields the page and
    its server."""
    server = Server(site)
    server.page_script = page_script
    for path, fault, n in faults:
        server.fault(path, fault, n)
    page = make_page(server.origin + "/")
    try:
        page.size(1280, 800, 1)
        page.navigate(page.url + query)
        yield page, server
    finally:
        page.quit()
        server.close()


def aria_disabled(page):
    return page.js("return document.getElementById('Command2').getAttribute('aria-disabled')")


def says_it_cannot(page, expected, e, seconds=15):
    """Within the deadline: one line in the live region, PROVACI seen and read as unable, the
    page no longer busy (which would keep readers from reading the line)."""
    lines = expected if isinstance(expected, tuple) else (expected,)
    if not page.wait(lambda: page.message() in lines, f"{e}: the page says {page.message()!r}, not {expected!r}",
                     seconds):
        return False
    check(page.spoken() == page.message(), f"{e}: the live region says {page.spoken()!r}")
    check(aria_disabled(page) == "true", f"{e}: PROVACI is not shown as unable to act")
    check(page.js("return getComputedStyle(document.getElementById('Command2')).opacity") == "0.5",
          f"{e}: PROVACI does not look unable to act")
    check(not page.js("return document.getElementById('frmMain').hasAttribute('aria-busy')"),
          f"{e}: the page still says it is busy, which keeps readers from reading the line")
    return True


def page_up(page, e):
    """The page is there, its buttons listened to (by the boot script, or the module already)."""
    return page.wait(lambda: page.js("return document.readyState !== 'loading'"), f"{e}: the page did not come")


MODULE, LOADER, SYMBOLS, OM, NUMBERS = ("/zorbelio.wasm", "/zorbelio.js", "/fonts/zorbelio-symbols.woff2",
                                        "/fonts/zorbelio-om.woff2", "/fonts/zorbelio-arial-bold.woff2")
# A host's or a network's faults on the files the page fetches after its first frame, and
# what the page must say within the deadline (None: it plays all the same). Each row is a
# first visit; the fault is lifted while the page is open.
FAULT_CASES = [
    (MODULE, "stall", None, "slow"),
    (LOADER, "stall", None, "slow"),
    (SYMBOLS, "stall", None, "slow"),
    (MODULE, "trickle", 2000, "slow"),
    (MODULE, "cut", 20000, "cut"),
    (MODULE, "refuse", None, "slow"),
    (MODULE, "garbage", None, "unserved"),
    (LOADER, "html", None, "unserved"),
    (OM, "404", None, "unserved"),
    (NUMBERS, "html", None, "unserved"),
    (MODULE, "500", None, "unserved"),
    (SYMBOLS, "redirect", "/index.html", "unserved"),
    (MODULE, "type", None, None),
    (SYMBOLS, "type", None, None),
    (MODULE, "trickle", 50000, None),  # the module at a slow phone network's 50 kB/s: in time
]
LINES = {"slow": SLOW, "unserved": NOT_SERVED, "offline": NO_CONNECTION,
         "cut": (SLOW, NOT_SERVED)}  # a connection cut: a broken one (Blink), or a file cut short (Gecko)


def faults(make_page, site, cases):
    """Each of these faults of the table: said in one line within the deadline, PROVACI shown
    unable, the canvas never shown blank under a table step; once lifted, the press made
    meanwhile played by itself, exactly, with no reload, and a whole turn; ESCI during it ends
    the page."""
    for path, fault, n, why in cases:
        with first_visit(make_page, site, [(path, fault, n)]) as (page, server):
            e = f"{page.engine} ({fault} {path})"
            page_up(page, e)
            page.click("Command2")  # kept
            if why is not None:
                if not says_it_cannot(page, LINES[why], e):
                    continue
                check(page.js("return document.getElementById('table').hidden"),
                      f"{e}: a table step shows while a file is missing")
                server.lift()
            if not page.wait(lambda: page.started() and page.message() == STEPS[0],
                             f"{e}: once lifted, the kept press gave {page.message()!r}, not the first step", seconds=40):
                continue
            check(aria_disabled(page) is None, f"{e}: PROVACI still shows it cannot act")
            check(page.js("return performance.getEntriesByType('navigation').length") == 1, f"{e}: the page reloaded")
            multiples_alike(page, e)
            play_to_reveal(page, e)
        if why is not None:
            with first_visit(make_page, site, [(path, fault, n)]) as (page, server):
                page_up(page, e)
                says_it_cannot(page, LINES[why], e)
                page.click("Command1")
                way_back(page, f"{e}: a page whose file could not come")
    print(f"{page.engine}: {', '.join(f'{fault} {path}' for path, fault, _, _ in cases)}: each said within the "
          "deadline, PROVACI shown unable, the press kept and played once lifted, with no reload; ESCI ends it",
          flush=True)


# A language's page on a hostile host: the faults on its own files (Chinese's texts here), and
# what the page shows first: "coming", the line that the language is on its way, 2 s after the
# page began, while the file is stalled or slow; any other fault's line at once, as the Italian
# page's. Each row is a first visit to ?lingua=FAULTED_LANGUAGE; the fault is lifted while the
# page is open, and the page goes into the language with no reload.
FAULTED_LANGUAGE = "zh_CN"
LANGUAGE_TEXTS = f"/lang/{FAULTED_LANGUAGE}.json"
LANGUAGE_FAULT_CASES = [
    (LANGUAGE_TEXTS, "stall", None, "coming"),
    (LANGUAGE_TEXTS, "trickle", 3000, "coming"),  # its 9 kB in about 3 s: past 2 s, within the deadline
    (LANGUAGE_TEXTS, "garbage", None, "unserved"),
    (LANGUAGE_TEXTS, "offline", None, "offline"),
]
# How late a timer may fire on a loaded machine, past the 2 s the page is given.
LATE_TIMER = 0.5
# Before the page's own scripts: when the page is first seen (its `translating` gone), with its
# language and message then, on the page's own clock (from its start).
FIRST_SEEN_AT = """
new MutationObserver((changes, observer) => {
  const root = document.documentElement, shown = document.getElementById('messageShown');
  if (root.classList.contains('translating') || !changes.some((c) => c.oldValue && c.oldValue.includes('translating')))
    return;
  observer.disconnect();
  window.zorbelioSeen = {at: performance.now() / 1000, lang: root.lang, shown: shown && shown.textContent};
}).observe(document.documentElement, {attributes: true, attributeFilter: ['class'], attributeOldValue: true});"""
# A browser that has lost its connection, as the page sees it; and back.
OFFLINE = "Object.defineProperty(navigator, 'onLine', { get: () => false, configurable: true });"
BACK_ONLINE = "delete navigator.onLine; window.dispatchEvent(new Event('online'))"


def language_faults(make_page, site, cases):
    """Each of these faults on a language's own files (LANGUAGE_FAULT_CASES): the page seen in
    Italian with the row's line, within 2 s of its start for a stalled or slow file, at once for
    any other; PROVACI pressed meanwhile; once the file has come, the page in the language with no
    reload, the press played by itself, and a turn to the reveal."""
    texts, italian_lines = TEXTS_IN[FAULTED_LANGUAGE], dict(LINES, coming=TEXTS["coming"].replace(
        "%1", TEXTS_IN[FAULTED_LANGUAGE]["name"]))
    for path, fault, n, why in cases:
        offline = fault == "offline"
        with first_visit(make_page, site, [(path, fault, n)], query=f"?lingua={FAULTED_LANGUAGE}",
                         page_script=FIRST_SEEN_AT + (OFFLINE if offline else "")) as (page, server):
            e = f"{page.engine} ({fault} {path})"
            line = italian_lines[why]
            if not page.wait(lambda: page.js("return window.zorbelioSeen || null"), f"{e}: the page was never shown",
                             seconds=15):
                continue
            seen = page.js("return window.zorbelioSeen")
            if not check(seen["lang"] == TEXTS["tag"] and seen["shown"] == line and
                         (why != "coming" or seen["at"] <= 2 + LATE_TIMER),
                         f"{e}: the page was first seen as {seen} (at its clock's seconds), not in Italian saying "
                         f"{line!r}" + (f" within {2 + LATE_TIMER} s" if why == "coming" else "")):
                continue
            italian = page.js("return [document.documentElement.lang, document.title, "
                              "document.documentElement.classList.contains('translating'), "
                              "document.getElementById('frmMain').hasAttribute('aria-busy')]")
            check(italian == [TEXTS["tag"], TEXTS["title"], False, False],
                  f"{e}: while the language cannot come the page is {italian}, not shown in Italian, not busy")
            check(page.message() == page.spoken() == line,
                  f"{e}: the page shows {page.message()!r} and says {page.spoken()!r}, not {line!r}")
            page.click("Command2")  # kept
            if fault != "trickle":  # a slow file comes by itself
                server.lift()
            if offline:
                page.js(BACK_ONLINE)
            if not page.wait(lambda: page.started() and page.message() == texts["steps"][0] and
                             page.js("return document.documentElement.lang") == texts["tag"],
                             f"{e}: once the file came, the page shows {page.message()!r} in "
                             f"{page.js('return document.documentElement.lang')!r}, not the kept press's step in "
                             f"{texts['tag']}", seconds=40):
                continue
            check(page.js("return document.title") == texts["title"], f"{e}: the title is not the language's")
            check(page.js("return performance.getEntriesByType('navigation').length") == 1, f"{e}: the page reloaded")
            play_to_reveal(page, e)
            print(f"{e}: ?lingua={FAULTED_LANGUAGE} first seen {seen['at']:.2f} s after it began, in Italian saying "
                  f"{line!r}; then in {texts['tag']} with the kept press, with no reload", flush=True)


def load_failures(make_page, site, finish_arguments):
    """The network gone between the first frame and the module, and back: said so, and tried
    again by itself when the browser is back online, with the press kept. A press while a file
    cannot come tries again at once. A browser too old for the module's code says so."""
    with first_visit(make_page, site, [(LOADER, "stall", None), (MODULE, "stall", None)]) as (page, server):
        e = f"{page.engine} (offline)"
        page_up(page, e)
        emulated = page.offline(True)
        server.fault(LOADER, "refuse")
        server.fault(MODULE, "refuse")
        page.click("Command2")
        # An engine with no network emulation is online all along: the host's line.
        says_it_cannot(page, NO_CONNECTION if emulated else SLOW, e)
        server.lift()
        if not page.offline(False):
            page.js("window.dispatchEvent(new Event('online'))")
        page.wait(lambda: page.started() and page.message() == STEPS[0],
                  f"{e}: back online, the kept press gave {page.message()!r} with no new press")
        play_to_reveal(page, e)
    # A file whose deadline passes while the browser is offline (a connection lost with the
    # file on its way) is the connection's fault, as a fetch that fails offline is.
    with first_visit(make_page, site, [(MODULE, "stall", None)]) as (page, server):
        e = f"{page.engine} (offline at the deadline)"
        page_up(page, e)
        page.js("Object.defineProperty(navigator, 'onLine', { get: () => false, configurable: true })")
        says_it_cannot(page, NO_CONNECTION, e)
        server.lift()
        page.js("delete navigator.onLine; window.dispatchEvent(new Event('online'))")
        page.wait(lambda: page.started() and page.message() == GREETING,
                  f"{e}: back online, the page gave {page.message()!r}, not the greeting")
    with first_visit(make_page, site, [(MODULE, "500", None)]) as (page, server):
        e = f"{page.engine} (a press tries again)"
        page_up(page, e)
        says_it_cannot(page, NOT_SERVED, e)
        server.lift()
        page.click("Command2")
        page.wait(lambda: page.started() and page.message() == STEPS[0],
                  f"{e}: a press once mended gave {page.message()!r}", seconds=5)
    # A browser too old for the module's code (here: a module it cannot parse, though whole) says so.
    work = tempfile.mkdtemp(prefix="zorbelio-old-")
    try:
        old = variant_site(site, finish_arguments, work, unparsable=True)
        with first_visit(make_page, old) as (page, server):
            page.wait(lambda: page.message() == TOO_OLD, f"{page.engine}: a module it cannot run gave {page.message()!r}")
            check(aria_disabled(page) == "true", f"{page.engine}: PROVACI is not shown as unable to act in a browser too old")
            page.click("Command1")
            way_back(page, f"{page.engine}: a page too old for the module")
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print(f"{page.engine}: offline and back, the press kept and played by itself; a press tries again; a browser "
          "too old says so", flush=True)


def after_changes(page):
    """The drawn table after every change a user can make with the page open: turned upright and
    lying, compact and designed, zoomed (the CSS window halved at twice the ratio), another
    pixel ratio; mid-turn and at a new turn. Each time ink in every cell and the 12 multiples
    of 9 alike: the DOM alone would not show a blank canvas."""
    e = page.engine
    if not (page.open(360, 740, 1) or page.open(844, 390, 1)):
        raise SetUpFailed(f"{e}: the window takes neither a phone's size upright (360x740) nor lying (844x390)")
    page.click_step()
    multiples_alike(page, "before any change")
    done, untaken = [], []
    for width, height, ratio, what in [(740, 360, 1, "turned lying"), (360, 740, 1, "turned upright"),
                                       (740, 420, 1, "compact"), (1280, 800, 1, "designed"),
                                       (640, 400, 2, "zoomed to 200 %"), (1280, 800, 3, "at ratio 3"),
                                       (740, 420, 1, "compact again"), (820, 1180, 1, "a tablet upright")]:
        if not page.size(width, height, ratio):
            untaken.append(what)
            continue
        multiples_alike(page, f"{what}, mid-turn")
        done.append(what)
    play_to_reveal(page, "after the changes")
    page.click_step()
    multiples_alike(page, "a new turn after the changes")
    print(f"{e}: the table drawn whole and right after each change: {', '.join(done)}", flush=True)
    if untaken:
        print(f"{e}: changes this engine's window cannot make: {', '.join(untaken)}", flush=True)


NO_WEBASSEMBLY = "delete globalThis.WebAssembly;"


def without_webassembly(make_page, site):
    """A browser without WebAssembly plays with the core compiled to JavaScript, and only it
    fetches that; a browser with WebAssembly fetches what it always did."""
    server = Server(site)
    server.page_script = NO_WEBASSEMBLY
    page = make_page(server.origin + "/")
    try:
        if page.open():
            whole_turn(page)
        asked = {unhashed(path) for path in
                 page.js("return performance.getEntriesByType('resource').map(e => new URL(e.name).pathname)")}
        check("/zorbelio.wasm.js" in asked and not {"/zorbelio.js", "/zorbelio.wasm"} & asked,
              f"{page.engine}: without WebAssembly the page asked for {sorted(asked)}")
    finally:
        page.quit()
        server.close()
    print(f"{page.engine}: a whole turn without WebAssembly", flush=True)


def symbols_font(site):
    """The site's symbols font, under its hashed name."""
    folder = os.path.join(site, "fonts")
    return os.path.join(folder, next(n for n in os.listdir(folder) if unhashed(n) == "zorbelio-symbols.woff2"))


def file_hash(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def variant_site(site, finish_arguments, into, address=None, fonts_swapped=False, unparsable=False):
    """The site built once more, as its build finishes it, with a difference: another address
    under the table, another font for the canvas's pictographs, or a module loader that no
    browser can parse (whole all the same: its hash is the site's). Returns its folder."""
    with open(finish_arguments, encoding="utf-8") as f:
        lines = f.read().splitlines()
    built_site, page_dir, fetched = lines[0], lines[1], lines[2]
    new_site, new_page, new_fetched = (os.path.join(into, name) for name in ("site", "page", "fetched"))
    shutil.copytree(built_site, new_site)
    shutil.copytree(page_dir, new_page)
    shutil.copytree(fetched, new_fetched)
    if address:
        with open(os.path.join(new_page, "index.html"), encoding="utf-8") as f:
            page = f.read()
        with open(os.path.join(new_page, "index.html"), "w", encoding="utf-8") as f:
            f.write(page.replace(">www.zorbelio.example<", f">{address}<"))
    if fonts_swapped:
        shutil.copy(os.path.join(new_fetched, "fonts", "zorbelio-arial-bold.woff2"),
                    os.path.join(new_fetched, "fonts", "zorbelio-symbols.woff2"))
    if unparsable:
        with open(os.path.join(new_fetched, "zorbelio.js"), "w", encoding="utf-8") as f:
            f.write("var Module = {} }{;\n")
    arguments = os.path.join(into, "finish.arguments")
    with open(arguments, "w", encoding="utf-8") as f:
        f.write("\n".join([new_site, new_page, new_fetched] + lines[3:]) + "\n")
    finish = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "web", "finish_site.py")
    subprocess.run([sys.executable, finish, arguments], check=True)
    return new_site


def second_version(site, finish_arguments, into):
    """The site's next version: another address under the table, and another font for the
    canvas's pictographs."""
    return variant_site(site, finish_arguments, into, address=NEW_ADDRESS, fonts_swapped=True)


NEW_ADDRESS = "www.zorbelio.example/nuovo"


def address(page):
    # Null while the page goes to another version (between its two documents).
    return page.js("const e = document.getElementById('Label2'); return e ? e.textContent : null")


def version_of(page):
    """The version the page's boot script states, by the site's own rule."""
    return site_facts.version_stated(page.js("return [...document.scripts].map(s => s.textContent).join('\\n')"))


SYMBOLS_HASHED = site_facts.hashed_pattern("fonts/zorbelio-symbols.woff2")


def kept_font(page, version):
    """The symbols font as the page gets it for a version (by the name the page has it under), hashed."""
    return page.js_async("""
        const done = arguments[arguments.length - 1];
        const name = [...document.scripts].map(s => s.textContent.match(new RegExp(arguments[1])))
            .filter(m => m)[0][0];
        fetch(name + '?' + arguments[2] + '=' + arguments[0]).then(r => r.arrayBuffer())
            .then(b => crypto.subtle.digest('SHA-256', b))
            .then(h => done([...new Uint8Array(h)].map(x => x.toString(16).padStart(2, '0')).join('')),
                  e => done('failed: ' + e));""", version, SYMBOLS_HASHED, site_facts.VERSION_PARAMETER)


def controlled(page):
    """The page under the service worker (a first visit is not: the next load is)."""
    for _ in range(3):
        if page.until(lambda: page.js("return !!navigator.serviceWorker.controller"), seconds=5):
            return True
        page.navigate(page.url)
    return check(False, f"{page.engine}: the service worker never took the page")


def updates(make_page, site, finish_arguments):
    """A new version put on the host while a page is open, mid-turn: that page goes on with
    the files it started with, a table drawn the same; the next load has the new version;
    offline, that last whole version plays."""
    work = tempfile.mkdtemp(prefix="zorbelio-second-version-")
    server = Server(site)
    page = make_page(server.origin + "/")
    e = page.engine
    try:
        new_site = second_version(site, finish_arguments, work)
        old_font, new_font = (file_hash(symbols_font(s)) for s in (site, new_site))
        page.open()
        controlled(page)
        page.open()
        old = version_of(page)
        check(address(page) != NEW_ADDRESS, f"{e}: the first version has the second's address")
        page.click_step()
        multiples_alike(page, "before the new version")
        # The host has the new version; the service worker hears of it and takes over.
        server.site = new_site
        # The browser asks for the service worker again at a load, or when the page asks.
        update = ("const done = arguments[0]; navigator.serviceWorker.getRegistration().then(r => r.update())"
                  ".then(() => caches.keys()).then(k => done(k.length), () => done(0))")
        page.wait(lambda: page.js_async(update) >= 2, f"{e}: the new version's service worker did not come", seconds=30)
        page.wait(lambda: page.js_async("const done = arguments[0]; navigator.serviceWorker.ready"
                                        ".then(r => done(r.active.scriptURL && !r.installing && !r.waiting && "
                                        "r.active.state === 'activated'))"),
                  f"{e}: the new version's service worker did not take over")
        check(kept_font(page, old) == old_font, f"{e}: the open page was given another version's font")
        check(address(page) != NEW_ADDRESS, f"{e}: the open page took the new version's address")
        # Mid-turn, a new table: drawn as before, with the page's own fonts.
        play_to_reveal(page, "across the new version")
        page.click_step()
        check(page.message() == STEPS[0], f"{e}: the open page's new turn shows {page.message()!r}")
        multiples_alike(page, "after the new version, in the open page")
        # The next load: the new version, whole.
        page.navigate(page.url)
        page.wait(lambda: address(page) == NEW_ADDRESS and page.started(),
                  f"{e}: the load after the new version shows {address(page)!r}")
        new = version_of(page)
        check(new != old and kept_font(page, new) == new_font, f"{e}: the new page mixes in the old version's files")
        page.click_step()
        # Offline: the last whole version plays.
        server.close()
        page.navigate(page.url)
        page.wait(lambda: address(page) == NEW_ADDRESS and page.started(),
                  f"{e}: offline, the page shows {address(page)!r}")
        check(version_of(page) == new, f"{e}: offline, another version plays")
        page.click_step()
        play_to_reveal(page, "offline, the new version")
        # No page of the first version is open any more: its files go at a load.
        page.navigate(page.url)
        caches = "const done = arguments[0]; caches.keys().then(done)"
        page.until(lambda: page.js_async(caches) == [site_facts.cache_name(new)], seconds=10)
        kept = page.js_async(caches)
        check(kept == [site_facts.cache_name(new)], f"{e}: the versions kept are {kept}, not the new one alone")
    finally:
        page.quit()
        server.close()
        shutil.rmtree(work, ignore_errors=True)
    if not failures:
        print(f"{e}: a new version while a page was open: that page kept its own files; the next load "
              "had the new one; offline it played whole", flush=True)


def is_zorbelio(page):
    return page.js("return !!document.getElementById('frmMain')")


def service_worker_paths(make_page, site, finish_arguments):
    """The service worker on the paths that real hosts take: a host that redirects index.html
    to /; other pages of the host, slow or missing, left to the host; a stored file that is not
    whole, or refilled once with a bad answer; a returning visitor on a slow host who reloads
    while a new version installs. Offline, a whole version plays each time."""
    server = Server(site)
    server.no_store = True  # nothing in the browser's own cache: the service worker's copy or the host's
    page = make_page(server.origin + "/")
    e = page.engine
    work = tempfile.mkdtemp(prefix="zorbelio-sw-")
    # The module's code as the service worker keeps it, under its hashed name.
    code_key = ("const cache = await caches.open((await caches.keys()).pop());"
                "const key = (await cache.keys()).find(r => /\\/zorbelio\\.[0-9a-f]{8}\\.wasm$/.test(r.url));")
    kept_wasm = ("const done = arguments[0]; (async () => {" + code_key +
                 "const r = key && await cache.match(key); return r ? (await r.arrayBuffer()).byteLength : 0; })()"
                 ".then(done, () => done(-1))")
    try:
        server.fault("/index.html", "redirect", "/")
        page.open()
        controlled(page)
        page.navigate(server.origin + "/index.html")
        page.wait(lambda: page.started(), f"{e}: a host that redirects index.html: no page at /index.html")
        # A stored copy not whole: dropped, and the host's taken in its place.
        page.js_async("const done = arguments[0]; (async () => {" + code_key +
                      "const r = await cache.match(key);"
                      "await cache.put(key, new Response(new Uint8Array(1000), { headers: r.headers })); })()"
                      ".then(() => done(true), () => done(false))")
        page.open()
        play_to_reveal(page, "after a stored file was garbled")
        wasm_size = os.path.getsize(next(os.path.join(site, n) for n in os.listdir(site) if unhashed(n) == "zorbelio.wasm"))
        page.wait(lambda: page.js_async(kept_wasm) == wasm_size, f"{e}: the garbled copy was not mended")
        # A stored copy gone, and the host's answer bad once: said so; mended once the host is.
        page.js_async("const done = arguments[0]; (async () => {" + code_key + "await cache.delete(key); })()"
                      ".then(() => done(true), () => done(false))")
        server.fault(MODULE, "html")
        page.navigate(page.url)
        page_up(page, e)
        page.click("Command2")
        says_it_cannot(page, NOT_SERVED, f"{e} (a stored file refilled with HTML)")
        server.lift(MODULE)
        page.wait(lambda: page.started() and page.message() == STEPS[0],
                  f"{e}: once the host gave the file, the kept press gave {page.message()!r}", seconds=20)
        page.wait(lambda: page.js_async(kept_wasm) == wasm_size, f"{e}: the refilled copy is not the whole file")
        # Other pages of the host are the host's: a slow one, a missing one.
        server.fault("/other/page.html", "stall")
        threading.Timer(4, lambda: server.lift("/other/page.html")).start()
        page.navigate(server.origin + "/other/page.html")
        check(not is_zorbelio(page), f"{e}: a slow page of the host showed ZORBELIO")
        page.navigate(server.origin + "/a/b/c")
        check(not is_zorbelio(page), f"{e}: a missing page of the host showed ZORBELIO")
        # A returning visitor on a slow host reloads while the new version installs.
        new_site = second_version(site, finish_arguments, work)
        page.open()
        server.site = new_site
        # The new version's install waits on its page, the one file of it whose bytes neither the
        # browser's cache nor another file of the version has (its swapped font has another's).
        server.fault("/", "stall")
        page.js_async("const done = arguments[0]; navigator.serviceWorker.getRegistration().then(r => r.update())"
                      ".then(() => done(true), () => done(false))")
        page.wait(lambda: page.js_async("const done = arguments[0]; navigator.serviceWorker.getRegistration()"
                                        ".then(r => done(!!r.installing))"), f"{e}: the new version did not install")
        server.fault("/", "stall")  # a slow host: the kept page shows, after its wait
        page.navigate(page.url)
        page.wait(lambda: page.started(), f"{e}: a slow host gave no page", seconds=20)
        server.lift()
        page.wait(lambda: page.js_async("const done = arguments[0]; navigator.serviceWorker.ready"
                                        ".then(r => caches.keys().then(k => done(!r.installing && !r.waiting && "
                                        "k.length >= 1 && r.active.state === 'activated')))"),
                  f"{e}: the new version's service worker did not take over", seconds=30)
        server.close()
        for where in ["/", "/index.html"]:
            page.navigate(server.origin + where)
            page.wait(lambda: page.started(), f"{e}: offline, after an update on a slow host, no page at {where}")
        play_to_reveal(page, "offline, after an update on a slow host")
    finally:
        page.quit()
        server.close()
        shutil.rmtree(work, ignore_errors=True)
    print(f"{e}: a redirecting host, other pages left to the host, stored files checked and mended, an update "
          "on a slow host: offline a whole version plays", flush=True)


# The paths the service worker keeps, as its caches hold them.
KEPT_PATHS = """const done = arguments[0];
caches.keys().then((names) => Promise.all(names.map((name) => caches.open(name).then((cache) => cache.keys()))))
  .then((all) => done(all.flat().map((request) => new URL(request.url).pathname)), () => done(null));"""


def language_files_kept(make_page, site):
    """Another language's files (its texts, its letters' fonts) are kept by the service worker
    once its page has had them, not at install; checked first: a file the host gives changed (another
    language's texts) or garbled is neither shown nor kept, the page says so in Italian, as it is,
    and is in that language once the host gives the file whole; one that cannot come at all,
    the same; offline, a language visited before plays from its kept files."""
    work = tempfile.mkdtemp(prefix="zorbelio-languages-")
    server = Server(site)
    server.no_store = True  # nothing in the browser's own cache: the service worker's copy or the host's
    page = make_page(server.origin + "/")
    e = page.engine

    def kept(code):
        paths = page.js_async(KEPT_PATHS) or []
        return {unhashed(path) for path in paths if path.startswith(f"/lang/{code}.") or
                unhashed(path).endswith(f"-{code}.woff2")}

    def in_language(code):
        texts = TEXTS_IN[code]
        return page.started() and page.message() == texts["greeting"] and \
            page.js("return document.documentElement.lang") == texts["tag"]

    try:
        # A host that gives German's texts changed: English's under German's name.
        changed = os.path.join(work, "site")
        shutil.copytree(site, changed)
        folder = os.path.join(changed, "lang")
        by_code = {unhashed(name).split(".")[0]: os.path.join(folder, name) for name in os.listdir(folder)
                   if name.endswith(".json")}
        shutil.copy(by_code["en"], by_code["de"])
        page.open()
        controlled(page)
        check(not any(kept(code) for code in TEXTS_IN), f"{e}: a first visit kept other languages' files")
        page.open(url=f"{page.url}?lingua=ru", greeting=TEXTS_IN["ru"]["greeting"])
        page.wait(lambda: kept("ru") and "/lang/ru.json" in kept("ru"), f"{e}: Russian's files were not kept: {kept('ru')}")
        cases = [("de", lambda: setattr(server, "site", changed), lambda: setattr(server, "site", site), NOT_SERVED),
                 ("ko", lambda: server.fault("/lang/ko.json", "garbage"), server.lift, NOT_SERVED),
                 ("zh_CN", lambda: server.fault("/lang/zh_CN.json", "refuse"), server.lift, (SLOW, NO_CONNECTION))]
        for code, spoil, mend, line in cases:
            what = f"{e} (?lingua={code}, its texts {'changed' if code == 'de' else 'garbled' if code == 'ko' else 'not given'})"
            spoil()
            page.navigate(f"{page.url}?lingua={code}")
            if says_it_cannot(page, line, what):
                seen = page.js("return [document.documentElement.lang, document.documentElement.classList.contains("
                               "'translating'), document.title]")
                check(seen == ["it", False, TEXTS["title"]], f"{what}: the page is not shown in Italian: {seen}")
                check("/lang/{code}.json".format(code=code) not in kept(code), f"{what}: the bad file was kept")
                # The service worker itself serves no file that is not the one it must be.
                status = page.js_async("""const done = arguments[1];
                    fetch(window.zorbelioLanguage.files.texts.file + '?v=' + arguments[0]).then((r) => done(r.status),
                                                                                             () => done('failed'))""",
                                       version_of(page))
                check(status != 200, f"{what}: the service worker served the bad file ({status})")
            mend()
            page.wait(lambda: in_language(code), f"{what}: once the host gave it whole, the page shows "
                      f"{page.message()!r}, not its greeting", seconds=30)
            page.wait(lambda: f"/lang/{code}.json" in kept(code), f"{what}: the whole file was not kept")
        server.close()
        page.open(url=f"{page.url}?lingua=ru", greeting=TEXTS_IN["ru"]["greeting"])
        page.click_step()
        check(page.message() == TEXTS_IN["ru"]["steps"][0], f"{e}: offline in Russian, step 1 shows {page.message()!r}")
    finally:
        page.quit()
        server.close()
        shutil.rmtree(work, ignore_errors=True)
    print(f"{e}: other languages' files kept once used; changed, garbled or not given, refused and said so in Italian, "
          "then in the language once whole; offline in a language visited before", flush=True)


def during_a_deploy(make_page, site, finish_arguments):
    """A first visit while a new version goes onto a host that ignores ?v=: the old page comes,
    then the new version's files, the old ones gone. The page never runs a file of another
    version; it loads the new version once, the press made meanwhile carried over."""
    work = tempfile.mkdtemp(prefix="zorbelio-deploy-")
    try:
        new_site = second_version(site, finish_arguments, work)
        server = Server(new_site)
        server.page_once = site
        server.fault(SYMBOLS, "stall")  # the old page's font held back until it has been pressed
        page = make_page(server.origin + "/")
        e = f"{page.engine} (during a deploy)"
        try:
            page.size(1280, 800, 1)
            page.navigate(page.url)
            page_up(page, e)
            page.click("Command2")
            server.lift()  # the old font: not found, gone with its version
            page.wait(lambda: address(page) == NEW_ADDRESS and page.started() and page.message() == STEPS[0],
                      f"{e}: the page did not go on to the new version with its press: {page.message()!r}", seconds=20)
            multiples_alike(page, e)
        finally:
            page.quit()
            server.close()
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print(f"{page.engine}: a first visit during a deploy: the new version, once, with the press", flush=True)


def first_checks(page):
    """A whole turn, the keyboard, the grid and the live region."""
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


# The languages a whole turn is played in in every engine: the page's own, the one written right
# to left, and two whose scripts need fonts of their own (Chinese's, Devanagari's). Chromium
# plays the others too (page_test.py's turns).
EVERY_ENGINE_LANGUAGES = ("it", "ar", "zh_CN", "hi")


def italian_texts(texts):
    """The Italian page's texts that `texts` (another language's) says otherwise: each whole,
    the spoken reveal's parts around the symbol's name (those also where the language has the
    Italian's: a sentence left untranslated)."""
    found = []
    for key, italian in TEXTS.items():
        own = texts.get(key)
        said = key in ("revealSpoken", "resultSpoken")  # sentences, never the same in another language
        if key in ("code", "name", "tag", "symbolNames", "pictographs") or (italian == own and not said):
            continue
        if said:
            found += [part.strip() for part in italian.split("{symbol}") if len(part.strip()) > 3]
        elif isinstance(italian, list):
            found += [text for i, text in enumerate(italian) if own is None or own[i] != text]
        else:
            found.append(italian)
    return found


# Every text the page shows or says now: what it shows, the title, the description and every
# accessible name it gives.
PAGE_WORDS = """
    return [document.title, document.body.innerText, document.querySelector('meta[name=description]').content,
            ...[...document.querySelectorAll('[aria-label]')].map((e) => e.getAttribute('aria-label'))].join('\\n');"""


def nothing_italian(page, e, texts, when):
    if texts["code"] == TEXTS["code"]:
        return
    words = page.js(PAGE_WORDS)
    left = [text for text in italian_texts(texts) if text in words]
    check(not left, f"{e}: Italian left on the page {when}: {left}")


def turn_in(page, code):
    """A whole turn in a language the address asks for (?lingua=CODE): the first frame, <html
    lang> and dir, the title, the live region and every text in it, the cells' names, the reveal,
    nothing Italian left at any step; and the 12 multiples alike."""
    e, texts = page.engine, TEXTS_IN[code]
    page.open(url=f"{page.url}?lingua={code}", greeting=texts["greeting"])
    seen = page.js("""return {lang: document.documentElement.lang, dir: document.documentElement.dir || 'ltr',
        title: document.title, spoken: document.getElementById('messageSpoken').textContent,
        choice: document.getElementById('languages').getAttribute('aria-label'),
        current: [...document.querySelectorAll('#languages [aria-current]')].map(a => a.hreflang),
        translating: document.documentElement.classList.contains('translating')}""")
    check(seen == {"lang": texts["tag"], "dir": "rtl" if code in RIGHT_TO_LEFT else "ltr", "title": texts["title"],
                   "spoken": texts["greetingSpoken"], "choice": texts["languageChoice"], "current": [texts["tag"]],
                   "translating": False},
          f"{e}: ?lingua={code} gives {seen}")
    nothing_italian(page, e, texts, "at the greeting")
    whole_turn(page, texts)
    nothing_italian(page, e, texts, "at the reveal")
    page.click_step()
    nothing_italian(page, e, texts, "in the next turn")
    multiples_alike(page, f"in {code}")


def languages(page):
    """A whole turn in each of EVERY_ENGINE_LANGUAGES (turn_in); a request read as the core
    reads it, Italian for none or an unknown one; and the choice of language on the greeting, by
    keyboard, to the page in that language."""
    e = page.engine
    played = [code for code in EVERY_ENGINE_LANGUAGES if code in TEXTS_IN]
    for code in played:
        turn_in(page, code)
    # A language's region or script, where the core has one of that language's, else its nearest.
    for asked, code in [("EN-gb", "en"), ("de_DE.UTF-8", "de"), ("xx", "it"), ("", "it"),
                        ("pt", "pt_BR"), ("pt-PT", "pt_BR"), ("pt-BR", "pt_BR"), ("pt_BR", "pt_BR"),
                        ("zh", "zh_CN"), ("zh-TW", "zh_CN")]:
        page.open(url=f"{page.url}?lingua={asked}", greeting=TEXTS_IN[code]["greeting"])
        lang = page.js("return document.documentElement.lang")
        check(lang == TEXTS_IN[code]["tag"], f"{e}: ?lingua={asked} gives lang {lang!r}, not {TEXTS_IN[code]['tag']!r}")
    # The choice by keyboard: after the trick's controls in the tab order, a link to each language.
    page.open()
    page.js("document.getElementById('Command2').focus()")
    order = []
    for _ in range(len(TEXTS_IN) + 1):
        page.keys(TAB)
        order.append(page.js("const a = document.activeElement; return a.id || a.hreflang || a.tagName"))
    check(order == ["Command1", *(texts["tag"] for texts in TEXTS_IN.values())],
          f"{e}: Tab from the step button goes {order}, not to ESCI and then to each language")
    page.js("document.querySelector('#languages [hreflang=de]').focus()")
    if page.keys_press_buttons:
        page.keys(ENTER)
    else:  # its driver's keys carry out no default action (browsers.py)
        page.js("document.activeElement.click()")
    page.wait(lambda: page.message() == TEXTS_IN["de"]["greeting"],
              f"{e}: Enter on Deutsch did not give the German page: {page.message()!r}", seconds=30)
    print(f"{e}: a whole turn in {', '.join(played)}, nothing Italian left; requests read as the core reads them; "
          "the choice by keyboard, after the buttons, to every language", flush=True)


# The sizes the ended page is seen at: phones and tablets upright and lying, the design, a large screen.
ENDED_SIZES = [(320, 480), (390, 844), (844, 390), (768, 1024), (1024, 768), (800, 600), (1920, 1080)]


def way_back(page, e, texts=TEXTS, sizes=((1280, 800),)):
    """After ESCI: the line that says the trick has ended and, under it, the button that plays
    again, named by its caption, at least 48 x 48 px, inside the window and clear of the line at
    each size the engine's window takes; a long press selects nothing on it; Tab reaches it first."""
    if not page.wait(lambda: page.ended(), f"{e}: ESCI did not end the page"):
        return False
    check(page.js("return document.getElementById('ended').textContent") == texts["ended"],
          f"{e}: the ended line says {page.js('return document.getElementById(`ended`).textContent')!r}")
    seen = []
    for width, height in sizes:
        if not page.size(width, height, 1):
            continue
        m = page.js("""
            const box = (e) => { const b = e.getBoundingClientRect(); return [b.left, b.top, b.width, b.height]; };
            const line = document.getElementById('ended'), again = document.getElementById('playAgain');
            return again && {line: box(line), again: box(again), tag: again.tagName, name: again.textContent,
                             label: again.getAttribute('aria-label'), unseen: !!again.closest('[aria-hidden=true],[hidden]'),
                             cut: again.scrollWidth > again.clientWidth + 1 || again.scrollHeight > again.clientHeight + 1,
                             face: getComputedStyle(again).backgroundColor, colour: getComputedStyle(again).color};""")
        where = f"{e} at {width}x{height}"
        if not check(m, f"{where}: no button to play again after ESCI"):
            return False
        x, y, w, h = m["again"]
        lx, ly, lw, lh = m["line"]
        check(m["tag"] == "BUTTON" and m["name"] == texts["playAgain"] and m["label"] is None and not m["unseen"],
              f"{where}: the button to play again is {m}, not a button named {texts['playAgain']!r}")
        check(w >= 48 and h >= 48, f"{where}: the button to play again is {w}x{h}")
        check(x >= 0 and y >= 0 and x + w <= width + 0.5 and y + h <= height + 0.5 and not m["cut"],
              f"{where}: the button to play again is off the window or cut: {m['again']}")
        check(y >= ly + lh + 8 and lx >= 0 and lx + lw <= width + 0.5,
              f"{where}: the button to play again {m['again']} is not clear under the ended line {m['line']}")
        check(m["face"] == "rgb(225, 225, 225)" and m["colour"] == "rgb(0, 0, 0)",
              f"{where}: the button to play again is {m['colour']} on {m['face']}, not the buttons' face")
        seen.append(f"{width}x{height}")
    long_press(page, ["playAgain"])
    page.keys(TAB)
    check(page.focused() == "playAgain", f"{e}: Tab after ESCI went to {page.focused()!r}, not the button to play again")
    return seen


def play_again(page, e, texts, by):
    """The button pressed (a click, or Enter): the page loaded anew at its address, in its
    language, and a turn played on it."""
    page.fresh()
    if by == "click":
        page.click("playAgain")
    elif page.keys_press_buttons:
        page.keys(ENTER)
    else:  # its driver's keys carry out no default action (browsers.py)
        page.js("document.activeElement.click()")
    if not page.wait(lambda: page.is_fresh() and page.started() and page.message() == texts["greeting"],
                     f"{e}: {by} on the button to play again gave no new page: {page.describe()}", seconds=30):
        return
    lang = page.js("return [document.documentElement.lang, new URLSearchParams(location.search).get('lingua')]")
    check(lang == [texts["tag"], texts["code"]], f"{e}: the new page is in {lang}, not {texts['code']}")
    page.click_step()
    check(page.message() == texts["steps"][0], f"{e}: the new page's first step shows {page.message()!r}")
    play_to_reveal(page, f"{e}: the new page")


def ending(make_page, site):
    """ESCI at every moment leaves a way back, in the page's language (German here): the button
    to play again, a new page at a click or Enter. At the greeting (the module's ending); mid-turn;
    while the module is still on its way (the boot script's ending); offline, from the service worker."""
    texts = TEXTS_IN["de"]
    server = Server(site)
    page = make_page(server.origin + "/")
    e = page.engine
    url = f"{page.url}?lingua=de"
    try:
        page.open(url=url, greeting=texts["greeting"])
        page.click("Command1")
        seen = way_back(page, f"{e} (at the greeting)", texts, ENDED_SIZES)
        print(f"{e}: the button to play again at {', '.join(seen or [])}", flush=True)
        page.size(1280, 800, 1)
        play_again(page, f"{e} (at the greeting)", texts, "click")
        page.click_step()  # a new turn, ended mid-turn
        page.click_step()
        page.click("Command1")
        if way_back(page, f"{e} (mid-turn)", texts):
            play_again(page, f"{e} (mid-turn)", texts, "Enter")
        # Offline: the page under its service worker, its host gone.
        controlled(page)
        page.open(url=url, greeting=texts["greeting"])
        server.close()
        page.click("Command1")
        if way_back(page, f"{e} (offline)", texts):
            play_again(page, f"{e} (offline)", texts, "click")
    finally:
        page.quit()
        server.close()
    # The module still on its way: the boot script ends the page; the new page has the module.
    with first_visit(make_page, site, [(MODULE, "stall", None)]) as (page, server):
        e = f"{page.engine} (while the module loads)"
        page.navigate(f"{page.url}?lingua=de")
        page_up(page, e)
        check(not page.started(), f"{e}: the module started though held back")
        page.click("Command1")
        if way_back(page, e, texts):
            server.lift()
            play_again(page, e, texts, "click")
    print(f"{page.engine}: after ESCI at the greeting, mid-turn, offline and while the module loads: the button to "
          "play again, named, 48 px or more, inside the window, first for Tab; a click or Enter, a new page in "
          "German that plays a turn", flush=True)


def fault_group(case):
    """A fault case's group: fault_wasm_stall, fault_om_404, fault_wasm_trickle2000, fault_zh_CN_stall..."""
    path, fault, n, _ = case
    name = os.path.basename(path).split(".")[-2 if path.endswith((".woff2", ".json")) else -1].replace("zorbelio-", "")
    return f"fault_{name}_{fault}" + (str(n) if fault == "trickle" else "")


# The checks in groups, each an entry of its own in every engine (engine_test.py), with a
# browser and servers of its own: a group is given the run (its page on the site's own server,
# the engine's kind of page to make more, the site and its finishing arguments).
GROUPS = {
    "turn": lambda run: first_checks(run.page),
    "presses": lambda run: quick_presses(run.page),
    "screens": lambda run: screens(run.page, turned=False),
    "screens_turned": lambda run: screens(run.page, turned=True),
    "reveal": lambda run: reveal_motion(run.page, run.make_page),
    "changes": lambda run: after_changes(run.page),
    "languages": lambda run: languages(run.page),
    # Each fault of the table a group of its own: each is two first visits, in new browsers.
    **{fault_group(case): (lambda run, case=case: faults(run.make_page, run.site, [case])) for case in FAULT_CASES},
    **{fault_group(case): (lambda run, case=case: language_faults(run.make_page, run.site, [case]))
       for case in LANGUAGE_FAULT_CASES},
    "load_failures": lambda run: load_failures(run.make_page, run.site, run.finish_arguments),
    "no_webassembly": lambda run: without_webassembly(run.make_page, run.site),
    "updates": lambda run: updates(run.make_page, run.site, run.finish_arguments),
    "service_worker": lambda run: service_worker_paths(run.make_page, run.site, run.finish_arguments),
    "service_worker_languages": lambda run: language_files_kept(run.make_page, run.site),
    "deploy": lambda run: during_a_deploy(run.make_page, run.site, run.finish_arguments),
    "ending": lambda run: ending(run.make_page, run.site),
}
