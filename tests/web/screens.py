# SPDX-License-Identifier: GPL-3.0-or-later
"""Screens: the 12 multiples alike at pixel ratios 1, 2 and 3; phones and tablets upright and
lying (every control inside the window, no pictograph's ink too near another's, the revealed
symbol filling the table's box); the drawn table after every change a user can make with the
page open; and, in Chromium, phones and tablets with touch (legible, easy to tap, nothing
overlapping, a turn by taps), taps, the framed cell on its drawn cell, turning mid-turn, the
safe area and no layout shift."""
import math
import os

from groups import family, group
from harness import snippets
from harness.checking import SetUpFailed, check
from harness.facts import GREETING, TEXTS
from harness.page import WINDOW
from playing import STEPS, multiples_alike, play_to_reveal
from sizes import AT_EACH_RATIO, PHONES, PHONES_AND_TABLETS, TABLETS

script = snippets.beside(__file__)


def on_screen(page, width, height):
    """Every control inside the window, the buttons easy to tap on a small screen, no scrolling."""
    e, where = page.engine, f"{width}x{height}"
    m = page.js(script("on_screen"))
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


def table_apart(page, where, deals):
    """In a compact arrangement, over a few deals: no pictograph's ink within 2 pixels and 8 %
    of the table's font of the one below it, nor of its own number's, from the canvas's pixels
    (whole device pixels: the least gap on the device's pixel grid, rounded down)."""
    for deal in range(deals):
        if deal:
            play_to_reveal(page, where)
            page.click_step()
            multiples_alike(page, where)
        gaps = page.js(script("table_gaps"))
        least = math.floor(max(2, 0.08 * gaps["font"]) * gaps["ratio"]) / gaps["ratio"]
        check(gaps["rows"] >= least, f"{page.engine}: a pictograph {gaps['rows']:.2f} px from the one below it, under "
              f"{least:.2f} ({where})")
        check(gaps["inCell"] >= least, f"{page.engine}: a number {gaps['inCell']:.2f} px from its pictograph, under "
              f"{least:.2f} ({where})")


@family([False, True], lambda turned: "_turned" if turned else "")
def screens(run):
    """The 12 multiples alike at pixel ratios 1, 2 and 3 where the engine takes them, and the
    phone sizes upright; or, `turned`, the phone sizes lying: where the engine takes a window of
    that size, each played to its reveal, with its table's gaps and its revealed symbol checked
    in a compact arrangement."""
    page, turned = run.page, run.case
    tried, untaken = [], []
    for width, height, ratio in [] if turned else AT_EACH_RATIO:
        if page.open(width, height, ratio):
            page.click_step()
            multiples_alike(page, f"{width}x{height} at ratio {ratio}")
            tried.append(f"{width}x{height}@{ratio}")
        else:
            untaken.append(f"{width}x{height}@{ratio}")
    for w, h in [(height, width) if turned else (width, height) for width, height in PHONES_AND_TABLETS]:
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


@group()
def changes(run):
    """The drawn table after every change a user can make with the page open: turned upright and
    lying, compact and designed, zoomed (the CSS window halved at twice the ratio), another
    pixel ratio; mid-turn and at a new turn. Each time ink in every cell and the 12 multiples
    of 9 alike: the DOM alone would not show a blank canvas."""
    page = run.page
    e = page.engine
    if not (page.open(360, 740, 1) or page.open(844, 390, 1)):
        raise SetUpFailed(f"{e}: the window takes neither a phone's size upright (360x740) nor lying (844x390)")
    page.click_step()
    multiples_alike(page, "before any change")
    done, untaken = [], []
    for width, height, ratio, what in [(740, 360, 1, "turned lying"), (360, 740, 1, "turned upright"),
                                       (740, 420, 1, "compact"), (*WINDOW, 1, "designed"),
                                       (640, 400, 2, "zoomed to 200 %"), (*WINDOW, 3, "at ratio 3"),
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


# The elements the module places, as the first frame's style places them too.
LAID_OUT = ["Command2", "Command1", "Label1", "Label2", "tableCanvas", "table"]


def places(page):
    return page.js(script("places"), LAID_OUT)


def tap(page, element_id):
    """A tap on an element; on the step button at a player's pace (its click comes after the
    touch's end: the caller marks its step once seen)."""
    if element_id == "Command2":
        page.paced()
    box = page.js(f"const r = document.getElementById('{element_id}').getBoundingClientRect();"
                  "return [r.left + r.width / 2, r.top + r.height / 2]")
    for kind in ["touchStart", "touchEnd"]:
        page.cdp("Input.dispatchTouchEvent",
                 {"type": kind, "touchPoints": [] if kind == "touchEnd" else [{"x": box[0], "y": box[1]}]})


# The table's type where the window is small, in CSS pixels, at least: the digits' height on the
# upright phones that had the smallest; elsewhere what the page drew before its cells were
# packed to the window (measured so, at ratio 2, on the same fonts), less a little where the
# window's height is the limit and the rows keep their pictographs apart (the lying phones and
# the smallest phone).
DIGITS_AT_LEAST = {(390, 844): 15, (360, 640): 13.5, (412, 915): 16,
                   (320, 480): 7.5, (480, 320): 9, (640, 360): 12, (360, 780): 10.5, (780, 360): 12,
                   (844, 390): 13, (915, 412): 14.5,
                   (768, 1024): 20.5, (820, 1180): 24.5, (1024, 1366): 31}


def table_type(page):
    """The drawn table's type, from the canvas's pixels: the digits' height (number 54's ink)
    and the pictograph's beside it (its ink's width and height), in CSS pixels."""
    return page.js(script("table_type"))


def compact_sizes(page, width, height, shots=""):
    """What a phone or a tablet shows: legible, easy to tap, nothing over anything else or off
    the window, no scrolling; a turn by taps with every message inside its box."""
    where = f"{width}x{height}"
    if not page.open(width, height, 2, mobile=True):
        return
    small = min(width, height) < 360
    compact = width < 800 or height < 600 or height > width  # a tablet upright too
    measure = lambda: page.js(script("compact_measure"))  # noqa: E731
    m = measure()
    boxes, fonts = m["boxes"], m["fonts"]
    if compact:
        for name in ("Label1", "Command2", "Command1"):
            check(fonts[name] >= (14 if small else 16), f"{name} at {fonts[name]} px ({where})")
        check(fonts["Label2"] >= (11 if small else 12), f"the address at {fonts['Label2']} px ({where})")
        check(fonts["lblResult"] >= 2 * fonts["Label1"], f"the revealed symbol at {fonts['lblResult']} px ({where})")
        for name in ("Command2", "Command1"):
            least = 44 if small else 48
            check(boxes[name][2] >= least and boxes[name][3] >= least, f"{name} is {boxes[name][2:]} ({where})")
        a, b = boxes["Command2"], boxes["Command1"]
        apart = max(b[0] - (a[0] + a[2]), b[1] - (a[1] + a[3]))
        check(apart >= 8, f"the buttons are {apart} px apart ({where})")
    names = list(boxes)
    for i, first in enumerate(names):
        x, y, w, h = boxes[first]
        check(x >= 0 and y >= 0 and x + w <= width + 0.5 and y + h <= height + 0.5, f"{first} is off the window ({where})")
        for second in names[i + 1:] if compact else []:  # the design's table area reaches under the message
            u, v, p, q = boxes[second]
            check(x + w <= u or u + p <= x or y + h <= v or v + q <= y, f"{first} and {second} overlap ({where})")
    check(not m["scrolls"], f"the page scrolls ({where})")
    # A turn by taps: every message inside its box, the table's numbers legible.
    tap(page, "Command2")
    page.wait(lambda: page.message() == STEPS[0], f"a tap did not start a turn ({where})")
    page.step_seen()
    if shots and (width, height) == (360, 640):
        os.makedirs(shots, exist_ok=True)
        page.cdp("Page.captureScreenshot")  # a frame, for the canvas
        page.driver.save_screenshot(os.path.join(shots, "phone-upright.png"))
    m = measure()
    if compact:
        check(round(m["cell"] * 27 / 30) >= (12 if small else 14), f"the table's numbers are small ({where}: {m['cell']})")
    page.cdp("Page.captureScreenshot")  # a frame, for the canvas
    page.wait(lambda: all(i == page.symbol_images()[0] and i[1] > 10 for i in page.symbol_images()[9::9]),
              f"the multiples of 9 do not show the same image ({where})")
    if compact:
        drawn = table_type(page)
        least = DIGITS_AT_LEAST.get((width, height), 0)
        print(f"{where}: the table's digits {drawn['digits']:.1f} px high (at least {least}), a pictograph "
              f"{drawn['pictograph'][0]:.1f} x {drawn['pictograph'][1]:.1f} px", flush=True)
        check(drawn["digits"] >= least, f"the table's digits are {drawn['digits']} px high, under {least} ({where})")
    for _ in range(7):
        check(not measure()["overflow"], f"the message {page.message()[:30]!r} overflows its box ({where})")
        if page.revealed():
            break
        before = page.message()
        tap(page, "Command2")
        page.wait(lambda: page.message() != before, f"a tap did nothing ({where})")
        page.step_seen()
    check(page.revealed(), f"no reveal by taps ({where})")


def compact_screens(page, sizes, shots):
    for width, height in sizes:
        compact_sizes(page, width, height, shots)
        compact_sizes(page, height, width)
    print(f"{', '.join(f'{w}x{h}' for w, h in sizes)} upright and lying: legible, easy to tap, nothing overlapping, "
          "no scrolling, a turn by taps", flush=True)


@group(devtools=True)
def page_compact(run):
    """The phones with touch, each a whole page at every size, upright and lying."""
    compact_screens(run.page, PHONES, run.shots)


@group(devtools=True)
def page_tablets(run):
    """The tablets with touch, each a whole page at every size, upright and lying."""
    compact_screens(run.page, TABLETS, run.shots)


def touch(page):
    """Taps: PROVACI pressed, and left with no focus frame; ESCI, and a tap on the button to play
    again loads the page anew."""
    page.open(360, 640, 3, mobile=True)
    tap(page, "Command2")
    page.wait(lambda: page.message() == STEPS[0], "a tap on the step button did nothing")
    check(page.js("return getComputedStyle(document.getElementById('Command2')).touchAction") == "manipulation",
          "the buttons wait for a double tap")
    frame = page.js("const a = document.activeElement; return [a.id, getComputedStyle(a).outlineStyle]")
    check(frame[1] == "none", f"after a tap the focused element is framed: {frame}")
    tap(page, "Command1")
    page.wait(lambda: page.js("return !!document.getElementById('playAgain')"), "a tap on ESCI left no button to play again")
    page.js("window.zorbelioTestOld = true")
    tap(page, "playAgain")
    page.wait(lambda: page.js("return !window.zorbelioTestOld") and page.started() and page.message() == GREETING,
              "a tap on the button to play again gave no new page")


def focus_on_its_cell(page):
    """The keyboard's current cell, framed, lies on its drawn cell, on a window of any shape:
    Tab into the table and down to 54, whose box is the layout's and holds its drawn number."""
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.keys import Keys
    for width, height, ratio, mobile in [(*WINDOW, 1, False), (360, 640, 3, True)]:
        where = f"{width}x{height}"
        if not page.open(width, height, ratio, mobile=mobile):
            continue
        page.click_step()
        ActionChains(page.driver).send_keys(Keys.TAB, Keys.TAB).perform()
        for _ in range(9):
            ActionChains(page.driver).send_keys(Keys.ARROW_DOWN).perform()
        if not check(page.js("return document.activeElement.id") == "cell54", f"Down x9 did not reach cell 54 ({where})"):
            continue
        found = page.js(script("framed_cell"))
        check(found["white"] > 20 and found["inside"],
              f"the frame of cell 54 does not hold its drawn number ({where}: {found})")
        check(found["outline"] == ["solid", "rgb(232, 62, 0)"], f"cell 54's frame: {found['outline']} ({where})")


def turning_keeps_the_turn(page):
    """A phone turned in the middle of a turn: the same step, message and table, the first frame
    laid out without a shift."""
    page.open(360, 640, 3, mobile=True)
    page.click_step()
    page.click_step()
    message, cells = page.message(), page.cells()
    page.cdp("Emulation.setDeviceMetricsOverride", {"width": 640, "height": 360, "deviceScaleFactor": 3, "mobile": True})
    page.wait(lambda: page.js("return document.getElementById('tableCanvas').getBoundingClientRect().height > "
                              "document.getElementById('tableCanvas').getBoundingClientRect().width * 0.8"),
              "the table did not take the lying arrangement")
    check(page.message() == message and page.cells() == cells, "turning the phone changed the turn")
    check(page.caption() == TEXTS["doneCaption"], "turning the phone changed the step")
    page.cdp("Page.captureScreenshot")  # a frame, for the canvas
    page.wait(lambda: all(i == page.symbol_images()[0] for i in page.symbol_images()[9::9]),
              "after turning, the multiples of 9 do not show the same image")


def safe_area(page):
    """A phone's notch and rounded corners (the browser's safe-area insets) are kept clear, by
    the first frame's style as by the module, and after ESCI."""
    for width, height, insets in [(360, 640, {"top": 30, "left": 0, "right": 0, "bottom": 20}),
                                  (640, 360, {"top": 0, "left": 40, "right": 30, "bottom": 12})]:
        where = f"{width}x{height} with insets {insets}"
        page.cdp("Emulation.setSafeAreaInsetsOverride", {"insets": insets})
        try:
            if not page.open(width, height, 3, mobile=True):
                continue
            placed = places(page)
            for name, left, top, w, h, *_ in placed:
                check(left >= insets["left"] + 8 and top >= insets["top"] + 8 and
                      left + w <= width - insets["right"] - 8 + 0.5 and top + h <= height - insets["bottom"] - 8 + 0.5,
                      f"{name} reaches into the safe area at {[left, top, w, h]} ({where})")
            page.js(script("module_places_removed"), LAID_OUT)
            check(places(page) == placed, f"the first frame keeps the safe area otherwise than the module ({where})")
            # And after ESCI, the line and the button to play again.
            page.driver.find_element("id", "Command1").click()
            page.wait(lambda: page.js("return !!document.getElementById('playAgain')"), f"ESCI left no way back ({where})")
            for name in ("ended", "playAgain"):
                left, top, w, h = page.js("const b = document.getElementById(arguments[0]).getBoundingClientRect();"
                                          "return [b.left, b.top, b.width, b.height]", name)
                check(left >= insets["left"] and top >= insets["top"] and left + w <= width - insets["right"] + 0.5 and
                      top + h <= height - insets["bottom"] + 0.5,
                      f"after ESCI {name} reaches into the safe area at {[left, top, w, h]} ({where})")
        finally:
            page.cdp("Emulation.setSafeAreaInsetsOverride", {"insets": {"top": 0, "left": 0, "right": 0, "bottom": 0}})


def no_layout_shift(page):
    """The first frame already has the module's layout: the module's taking over moves nothing,
    and neither does a turn."""
    for width, height in [(360, 640), (640, 360), WINDOW]:
        page.open(width, height, 2, mobile=width < 800)
        shifts = page.driver.execute_async_script(script("layout_shifts"))
        check(not any(shifts), f"the page shifted its layout at {width}x{height}: {shifts}")
    # Nor does a turn, its reveal's motion included: the symbol scales and fades within its box.
    for _ in range(7):
        page.click_step()
        if page.revealed():
            break
    shifts = page.driver.execute_async_script(script("layout_shifts_at_rest"))
    check(not any(shifts), f"a turn and its reveal shifted the page's layout: {shifts}")


@group(devtools=True)
def page_taps(run):
    """Taps; the framed cell on its drawn cell; turning mid-turn; the safe area kept clear; no layout shift."""
    page = run.page
    touch(page)
    focus_on_its_cell(page)
    turning_keeps_the_turn(page)
    safe_area(page)
    no_layout_shift(page)
    print("taps, the framed cell on its drawn cell; turning mid-turn; the safe area kept clear; no layout shift",
          flush=True)
