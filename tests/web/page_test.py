#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The web face in Chromium, for what only its DevTools protocol lets a test do (the checks
that every engine passes are engine_test.py's, run in Chromium too).

Phones and tablets as Chromium emulates them, with touch: legible, easy to tap, nothing
overlapping, no scrolling, a turn by taps, turning mid-turn, the safe area kept clear, no
layout shift; the framed cell on its drawn cell; the accessibility tree (a live region, a
grid of 17 rows, the named reveal); an accessibility audit (axe-core) with no violation; no
console error and no request outside the page's own files, as DevTools sees them;
installable, with its icons; ESCI. The first frame: the greeting placed by the stylesheet
alone as the module places it; presses made before the module has come, kept for it, one step
a press however quick the second (a double click, a double tap across the module's take-over);
a new pixel ratio followed. Every language: each text in its box with no word cut at every
arrangement, no glyph a missing-glyph box and every letter the page's own font's, the choice of
language on the table's place; a whole turn in each; Arabic's page mirrored. Each language's own
files fetched by its page alone, its first frame in its own letters.

Usage: page_test.py GROUP SITE_DIR [AXE_JS [SCREENSHOT_DIR]]   (exit 77: no Chromium here)
       page_test.py --groups   (the groups' names, one a line, for the build's list of entries)
  GROUP: first_frame, compact (phones), tablets, taps, reader, languages, fits_1 to fits_3 (a third
    of the languages each), turns, mirrored or language_files, each an entry of its own
  SCREENSHOT_DIR gets phone-upright.png, a phone's screen in the middle of a turn
"""
import json
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
from harness.checking import SetUpFailed, check, failures  # noqa: E402
from harness.chromium import ChromiumPage  # noqa: E402
from harness.facts import GREETING, STEP_PRESS_INTERVAL, TEXTS, TEXTS_IN, texts_ready, unhashed  # noqa: E402
from harness.host import Server  # noqa: E402
from harness.page import DOWN, LEFT, RIGHT, TAB  # noqa: E402
from page_checks import EVERY_ENGINE_LANGUAGES, QUICK, STEPS, play_to_reveal, reveal_named, turn_in  # noqa: E402

LAID_OUT = ["Command2", "Command1", "Label1", "Label2", "tableCanvas", "table"]


def places(page):
    return page.js("""return arguments[0].map(id => {
        const e = document.getElementById(id), r = e.getBoundingClientRect();
        return [id, r.left, r.top, r.width, r.height, getComputedStyle(e).fontSize, getComputedStyle(e).outlineWidth];
    })""", LAID_OUT)


def first_frame_layout(page):
    """The page's stylesheet places everything as the module does, before the module has run:
    the same pixels once the module's own places are taken away again."""
    for width, height, ratio, code in [(360, 640, 3, "it"), (320, 480, 1, "it"), (640, 360, 2, "it"),
                                       (412, 915, 3, "it"), (768, 1024, 2, "it"), (1001, 677, 1, "it"),
                                       (1366, 768, 1, "it"), (1920, 1080, 2, "it"), (360, 640, 3, "ar"),
                                       (640, 360, 2, "ar"), (768, 1024, 2, "ar"), (1366, 768, 1, "ar")]:
        if not page.open(width, height, ratio, url=f"{page.url}?lingua={code}", greeting=TEXTS_IN[code]["greeting"],
                         mobile=width < 400):
            continue
        placed = places(page)
        page.js("""for (const id of arguments[0]) for (const p of ['left', 'right', 'top', 'width', 'height'])
                       document.getElementById(id).style.removeProperty(p);
                   const root = document.documentElement.style;
                   for (const p of [...root]) if (p.startsWith('--')) root.removeProperty(p);""", LAID_OUT)
        styled = places(page)
        differ = [(a, b) for a, b in zip(placed, styled)
                  if a[5:] != b[5:] or any(abs(x - y) > 0.01 for x, y in zip(a[1:5], b[1:5]))]
        check(not differ, f"the first frame is not the module's layout in {code} at {width}x{height}: {differ}")


# A double tap across the module's take-over: a press of PROVACI kept by the boot script just
# before the module takes the page over, and its second press, to the module, at once after.
TAP_ACROSS_THE_TAKE_OVER = """
    const step = document.getElementById('Command2'), takeOver = window.zorbelioTakeOver;
    window.zorbelioTakeOver = () => {
        step.click();
        setTimeout(() => step.click(), 0);
        return takeOver();
    };"""


def early_presses(driver, site):
    """On a slow network the page shows the greeting before the module is there; presses of
    PROVACI made meanwhile are carried out when it comes, one step a press however quick the
    second comes (a double click; a double tap whose second tap comes to the module), and a
    held Enter still presses once; ESCI ends the page at once, and the module that comes later
    starts nothing."""

    def paced_presses():
        for _ in range(2):
            page.driver.find_element("id", "Command2").click()
            time.sleep(STEP_PRESS_INTERVAL)  # since the click's event, which came before its call returned
        page.driver.find_element("id", "Command2").send_keys("\ue007")  # Enter, and its repeats:
        for _ in range(5):
            page.cdp("Input.dispatchKeyEvent", {"type": "keyDown", "key": "Enter", "code": "Enter",
                                                 "windowsVirtualKeyCode": 13, "autoRepeat": True, "text": "\r"})
        page.cdp("Input.dispatchKeyEvent", {"type": "keyUp", "key": "Enter", "code": "Enter",
                                             "windowsVirtualKeyCode": 13})

    def step_then_exit():
        for button in ["Command2", "Command1"]:
            page.driver.find_element("id", button).click()

    cases = [("three presses", paced_presses, STEPS[2]),
             ("a double click", lambda: page.double_click("Command2", QUICK), STEPS[0]),
             ("a double tap across the take-over", lambda: page.js(TAP_ACROSS_THE_TAKE_OVER), STEPS[0]),
             ("PROVACI, then ESCI at once", step_then_exit, None)]
    server = Server(site)
    page = ChromiumPage(server.origin + "/", driver)
    page.cdp("Network.enable")
    page.cdp("Network.setCacheDisabled", {"cacheDisabled": True})
    page.cdp("Network.setBypassServiceWorker", {"bypass": True})
    page.cdp("Emulation.setDeviceMetricsOverride", {"width": 1280, "height": 800, "deviceScaleFactor": 1, "mobile": False})
    try:
        for what, press, expected in cases:
            server.fault(".wasm", "stall")
            page.cdp("Page.navigate", {"url": page.url})  # returns before the held module
            page.wait(lambda: page.js("return document.readyState !== 'loading' && !!window.zorbelioTakeOver"),
                      "the page did not come before its module")
            check(page.message() == GREETING and not page.started(), "no greeting before the module")
            check(page.js("return getComputedStyle(document.body).backgroundColor") == "rgb(0, 0, 125)",
                  "the first frame's background is not the trick's")
            press()
            ended = "return !!document.getElementById('ended')"
            if expected:
                check(page.message() == GREETING, f"{what} did something before the module was there")
            else:
                check(page.js(ended), "ESCI pressed while loading did not end the trick at once")
            server.lift()
            if expected:
                page.wait(lambda: page.started() and page.message() == expected,
                          f"{what} while loading gave {page.message()!r}, not {expected!r}")
                # Nothing more comes of them: the module has carried out all it was handed.
                check(not page.until(lambda: page.message() != expected, seconds=0.5),
                      f"{what} while loading went on to {page.message()!r}")
            else:
                # The module, come late, starts nothing on an ended page.
                page.wait(lambda: page.js("return performance.getEntriesByType('resource')"
                                          ".some((e) => /[.]wasm[?]/.test(e.name))"), "the module never came")
                check(page.js(ended) and not page.js("return document.getElementById('Command2')"),
                      "the module started on a page that ESCI had ended")
    finally:
        server.lift()
        page.cdp("Network.setCacheDisabled", {"cacheDisabled": False})
        page.cdp("Network.setBypassServiceWorker", {"bypass": False})
        server.close()


def follows_pixel_ratio(page):
    """A window moved to a screen of another pixel density: the canvas follows, with no resize."""
    page.open(1280, 800, 1)
    page.click_step()
    page.cdp("Emulation.setDeviceMetricsOverride", {"width": 1280, "height": 800, "deviceScaleFactor": 2, "mobile": False})
    page.cdp("Page.captureScreenshot")  # a frame: headless Chromium tells the page of the new ratio at its next one
    page.wait(lambda: page.js("const c = document.getElementById('tableCanvas');"
                              "return c.width === Math.round(c.getBoundingClientRect().width * 2)"),
              "the canvas stayed at the old pixel ratio")


def focus_on_its_cell(page):
    """The keyboard's current cell, framed, lies on its drawn cell, on a window of any shape:
    Tab into the table and down to 54, whose box is the layout's and holds its drawn number."""
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.keys import Keys
    for width, height, ratio, mobile in [(1280, 800, 1, False), (360, 640, 3, True)]:
        where = f"{width}x{height}"
        if not page.open(width, height, ratio, mobile=mobile):
            continue
        page.click_step()
        ActionChains(page.driver).send_keys(Keys.TAB, Keys.TAB).perform()
        for _ in range(9):
            ActionChains(page.driver).send_keys(Keys.ARROW_DOWN).perform()
        if not check(page.js("return document.activeElement.id") == "cell54", f"Down x9 did not reach cell 54 ({where})"):
            continue
        found = page.js("""
            const r = document.activeElement.getBoundingClientRect();
            const canvas = document.getElementById('tableCanvas').getBoundingClientRect();
            const outline = getComputedStyle(document.activeElement);
            // The white number's pixels in the frame's row, from half a cell before the frame to
            // half a cell after it: all of them must lie in the frame's left half.
            const ratio = devicePixelRatio;
            const x0 = Math.round((r.left - canvas.left - r.width / 2) * ratio), w = Math.round(1.5 * r.width * ratio);
            const y0 = Math.round((r.top - canvas.top) * ratio), h = Math.round(r.height * ratio);
            const data = document.getElementById('tableCanvas').getContext('2d').getImageData(x0, y0, w, h).data;
            let white = 0, first = w, last = -1;
            for (let i = 0; i < data.length; i += 4) {
                if (!(data[i] === 255 && data[i + 1] === 255 && data[i + 2] === 255 && data[i + 3] === 255)) continue;
                const x = (i >> 2) % w;
                white++; first = Math.min(first, x); last = Math.max(last, x);
            }
            const frameLeft = Math.round(r.width / 2 * ratio), frameMiddle = frameLeft + Math.round(r.width / 2 * ratio);
            return {white, inside: first >= frameLeft && last < frameMiddle, first, last, frameLeft, frameMiddle,
                    outline: [outline.outlineStyle, outline.outlineColor]};""")
        check(found["white"] > 20 and found["inside"],
              f"the frame of cell 54 does not hold its drawn number ({where}: {found})")
        check(found["outline"] == ["solid", "rgb(232, 62, 0)"], f"cell 54's frame: {found['outline']} ({where})")


PHONES = [(320, 480), (360, 640), (360, 780), (390, 844), (412, 915)]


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
    return page.js("""
        const canvas = document.getElementById('tableCanvas'), area = canvas.getBoundingClientRect();
        const ratio = devicePixelRatio, context = canvas.getContext('2d');
        const cell = document.getElementById('cell54').getBoundingClientRect();
        const ink = (from, to) => {
          const x = Math.round((cell.left - area.left + cell.width * from) * ratio), w = Math.round(cell.width * (to - from) * ratio);
          const y = Math.round((cell.top - area.top) * ratio), h = Math.round(cell.height * ratio);
          const data = context.getImageData(x, y, w, h).data;
          let left = w, right = -1, top = h, bottom = -1;
          for (let i = 3; i < data.length; i += 4) {
            if (data[i] < 128) continue;
            const px = (i >> 2) % w, py = Math.floor((i >> 2) / w);
            left = Math.min(left, px); right = Math.max(right, px); top = Math.min(top, py); bottom = Math.max(bottom, py);
          }
          return right < 0 ? [0, 0] : [(right - left + 1) / ratio, (bottom - top + 1) / ratio];
        };
        return {digits: ink(0, 0.5)[1], pictograph: ink(0.5, 1)};""")


def compact_sizes(page, width, height, shots=""):
    """What a phone or a tablet shows: legible, easy to tap, nothing over anything else or off
    the window, no scrolling; a turn by taps with every message inside its box."""
    where = f"{width}x{height}"
    if not page.open(width, height, 2, mobile=True):
        return
    small = min(width, height) < 360
    compact = width < 800 or height < 600 or height > width  # a tablet upright too
    measure = lambda: page.js("""
        const r = id => { const b = document.getElementById(id).getBoundingClientRect();
                          return [b.left, b.top, b.width, b.height]; };
        const font = id => parseFloat(getComputedStyle(document.getElementById(id)).fontSize);
        const label = document.getElementById('Label1');
        const address = document.getElementById('Label2');
        return {boxes: {Label1: r('Label1'), Command2: r('Command2'), Command1: r('Command1'), Label2: r('Label2'),
                        tableCanvas: r('tableCanvas')},
                fonts: {Label1: font('Label1'), Command2: font('Command2'), Command1: font('Command1'),
                        Label2: font('Label2'), lblResult: font('lblResult')},
                cell: document.getElementById('cell0').getBoundingClientRect().height,
                overflow: label.scrollHeight > label.clientHeight + 1 || address.scrollWidth > address.clientWidth + 1,
                scrolls: document.scrollingElement.scrollHeight > innerHeight ||
                         document.scrollingElement.scrollWidth > innerWidth};""")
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
            page.js("""for (const id of arguments[0]) for (const p of ['left', 'top', 'width', 'height'])
                           document.getElementById(id).style.removeProperty(p);""", LAID_OUT)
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
    for width, height in [(360, 640), (640, 360), (1280, 800)]:
        page.open(width, height, 2, mobile=width < 800)
        shifts = page.driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            new PerformanceObserver(() => {}).observe({type: 'layout-shift', buffered: true});
            setTimeout(() => done(performance.getEntriesByType('layout-shift').map(e => e.value)), 300);""")
        check(not any(shifts), f"the page shifted its layout at {width}x{height}: {shifts}")
    # Nor does a turn, its reveal's motion included: the symbol scales and fades within its box.
    for _ in range(7):
        page.click_step()
        if page.revealed():
            break
    shifts = page.driver.execute_async_script("""
        const done = arguments[arguments.length - 1], label = document.getElementById('lblResult');
        const rest = () => label.style.transform ? requestAnimationFrame(rest) :
            setTimeout(() => done(performance.getEntriesByType('layout-shift').map(e => e.value)), 100);
        rest();""")
    check(not any(shifts), f"a turn and its reveal shifted the page's layout: {shifts}")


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


def audit(page, axe):
    page.open()
    page.click_step()
    with open(axe, encoding="utf-8") as f:
        page.js(f.read())
    result = page.driver.execute_async_script(
        "const done = arguments[arguments.length - 1]; axe.run(document).then(r => done(r.violations))")
    check(not result, "axe-core: " + json.dumps([(v["id"], v["help"], [n["target"] for n in v["nodes"]]) for v in result]))


def installable(page):
    """A home screen can take it: Chromium finds nothing against installing it, and every icon
    that the manifest and the page name is there at its stated size."""
    page.open()
    errors = page.cdp("Page.getInstallabilityErrors")["installabilityErrors"]
    check(not errors, f"the page cannot be installed: {errors}")
    icons = page.driver.execute_async_script("""
        const done = arguments[arguments.length - 1];
        const size = (src) => new Promise((resolve) => {
            const image = new Image();
            image.onload = () => resolve(`${image.naturalWidth}x${image.naturalHeight}`);
            image.onerror = () => resolve('missing');
            image.src = src;
        });
        fetch('manifest.webmanifest').then((r) => r.json()).then(async (manifest) => {
            const touch = document.querySelector('link[rel=apple-touch-icon]').getAttribute('href');
            const named = [...manifest.icons.filter((i) => i.type === 'image/png'), {src: touch, sizes: '180x180'}];
            done(await Promise.all(named.map(async (i) => [i.src, i.sizes, await size(i.src)])));
        });""")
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
        page.size(1280, 800, 1)
        page.navigate(page.url)
        shown = page.driver.execute_cdp_cmd("Runtime.evaluate", {"returnByValue": True, "expression": """(() => {
            const line = document.getElementById('noScript'), style = line && getComputedStyle(line);
            const box = line ? line.getBoundingClientRect() : null;
            return line && {text: line.textContent, colour: style.color, background: style.backgroundColor,
                            visible: box.width > 0 && box.height > 0 && style.visibility === 'visible',
                            buttons: getComputedStyle(document.getElementById('Command2')).opacity};
        })()"""})["result"].get("value")
    finally:
        page.cdp("Emulation.setScriptExecutionDisabled", {"value": False})
    if not check(shown, "without JavaScript there is no line"):
        return
    check("JavaScript" in shown["text"] and "attivalo" in shown["text"], f"the line says {shown['text']!r}")
    check(shown["visible"], "the line without JavaScript is not on the screen")
    check(contrast(shown["colour"], shown["background"]) >= 4.5,
          f"the line without JavaScript is {shown['colour']} on {shown['background']}")
    check(shown["buttons"] == "0.5", f"without JavaScript the buttons look live (opacity {shown['buttons']})")


def ending(page, axe):
    """ESCI: the trick gone, the line and the button to play again in the accessibility tree
    (a status, a named button), the line where it came from the first (no layout shift), and
    axe-core's audit clean."""
    page.open()
    page.click_step()
    # The line's box as ESCI makes it, and three frames later: the same.
    boxes = page.js_async("""
        const done = arguments[arguments.length - 1];
        const box = () => { const e = document.getElementById('ended'); if (!e) return null;
                            const b = e.getBoundingClientRect(); return [b.left, b.top, b.width, b.height]; };
        document.getElementById('Command1').click();
        const first = box();
        requestAnimationFrame(() => requestAnimationFrame(() => requestAnimationFrame(() => done([first, box()]))));""")
    check(boxes[0] is not None and boxes[0] == boxes[1], f"the ended line moved after it came: {boxes}")
    check(not page.js("return document.getElementById('Command2')"), "the buttons are still there after ESCI")
    nodes = page.cdp("Accessibility.getFullAXTree")["nodes"]
    named = sorted((node.get("role", {}).get("value"), node.get("name", {}).get("value", "")) for node in nodes
                   if node.get("role", {}).get("value") in ("button", "status"))
    check(named == [("button", TEXTS["playAgain"]), ("status", "")] or
          named == [("button", TEXTS["playAgain"]), ("status", TEXTS["ended"])],
          f"after ESCI the accessibility tree holds {named}")
    if axe:
        with open(axe, encoding="utf-8") as f:
            page.js(f.read())
        result = page.driver.execute_async_script(
            "const done = arguments[arguments.length - 1]; axe.run(document).then(r => done(r.violations))")
        check(not result, "axe-core after ESCI: " +
              json.dumps([(v["id"], v["help"], [n["target"] for n in v["nodes"]]) for v in result]))


def compact_screens(page, sizes, shots):
    for width, height in sizes:
        compact_sizes(page, width, height, shots)
        compact_sizes(page, height, width)
    print(f"{', '.join(f'{w}x{h}' for w, h in sizes)} upright and lying: legible, easy to tap, nothing overlapping, "
          "no scrolling, a turn by taps", flush=True)


TABLETS = [(768, 1024), (820, 1180), (1024, 1366)]


def first_frame_group(page, site):
    first_frame_layout(page)
    early_presses(page.driver, site)
    follows_pixel_ratio(page)
    print("the first frame before the module, at the module's pixels; presses while it loads; "
          "a new pixel ratio", flush=True)


def taps_group(page):
    touch(page)
    focus_on_its_cell(page)
    turning_keeps_the_turn(page)
    safe_area(page)
    no_layout_shift(page)
    print("taps, the framed cell on its drawn cell; turning mid-turn; the safe area kept clear; no layout shift",
          flush=True)


def reader_group(page, axe):
    accessibility_tree(page)
    if axe:
        audit(page, axe)
        print("the accessibility tree and axe-core's audit", flush=True)
    installable(page)
    without_javascript(page)
    print("without JavaScript a legible line and buttons seen unable", flush=True)
    ending(page, axe)
    print("ESCI: the line and the button to play again, read as such; axe-core's audit of the ended page", flush=True)


# Every text of a language that the page shows in a box of its own: the message's (the
# greeting, the steps, the extra step, the reveal, the page's own lines) and the buttons'.
def boxed_texts(texts):
    return {
        "Label1": [texts["greeting"], *texts["steps"], texts["harder"], texts["reveal"], texts["offline"],
                   texts["slow"], texts["unserved"], texts["old"]],
        "Command2": [texts["stepCaption"], texts["doneCaption"], texts["againCaption"]],
        "Command1": [texts["exitCaption"]],
    }


# Each arrangement: the design, a larger window and a large screen; phones upright and lying,
# the smallest among them (where the choice of language scrolls); tablets upright.
FIT_SIZES = [(800, 600), (1280, 800), (1920, 1080), (320, 480), (480, 320), (360, 640), (390, 844), (412, 915),
             (640, 360), (844, 390), (768, 1024), (820, 1180)]

# Where a line of a text breaks, in the page: each grapheme's line, from its boxes. A break
# between two letters or digits cuts a word, but for Chinese and Japanese between ideographs
# or kana (never inside a number or a Latin word there). Defines cuts(holder, breaksBetween),
# the places a holder's text is broken inside a word, as [before, after] pairs.
LINE_BREAKS = r"""
    const graphemes = new Intl.Segmenter(undefined, {granularity: 'grapheme'});
    const wordy = /[\p{L}\p{N}\p{M}]/u, ideographic = /[\p{scx=Han}\p{scx=Hiragana}\p{scx=Katakana}]/u;
    const cuts = (holder, ideographs) => {
      const found = [], range = document.createRange();
      for (const node of holder.childNodes) {
        if (node.nodeType !== Node.TEXT_NODE) continue;
        let before = '', top = null, height = 0;
        for (const {segment, index} of graphemes.segment(node.data)) {
          range.setStart(node, index);
          range.setEnd(node, index + segment.length);
          const box = [...range.getClientRects()].find((r) => r.width > 0 || r.height > 0);
          if (box) {
            if (top !== null && box.top >= top + height / 2 && wordy.test(before) && wordy.test(segment) &&
                !(ideographs && (ideographic.test(before) || ideographic.test(segment))))
              found.push(before + '|' + segment);
            top = box.top;
            height = box.height;
          }
          before = segment;
        }
      }
      return found;
    };"""


def choice_checks(where, width, height, code, seen):
    """The choice of language as the page shows it at one size: a link to each language, in the
    order of the core's, by its own name (its lines the core's), in its own language; the page's
    own marked; each 48 by 48 px or more, 8 px from the next, all on the table's place (the
    room), whole, clear of the other controls; the type the message's where the room has it,
    never larger, never under 12 px; scrolled within the room where it is taller."""
    links, room, message = seen["links"], seen["room"], seen["message"]
    check([link["code"] for link in links] == list(TEXTS_IN), f"{where}: the choice offers {[l['code'] for l in links]}")
    check(seen["roomIsTable"], f"{where}: the choice lies at {room}, not on the table's place")
    for i, link in enumerate(links):
        lang, (x, y, w, h) = link["code"], link["box"]
        own = TEXTS_IN.get(lang, {})
        check(link["lang"] == link["hreflang"] == own.get("tag") and link["text"].replace("\n", " ") == own.get("name"),
              f"{where}: the link to {lang} is {link}")
        check(link["current"] == (lang == code), f"{where}: {lang} marked current: {link['current']}")
        check(w >= 48 and h >= 48, f"{where}: {lang}'s target is {w}x{h}")
        check(not link["cut"], f"{where}: {lang}'s name is cut in its box {w}x{h}")
        check(link["font"] == links[0]["font"], f"{where}: {lang}'s name at {link['font']} px, {links[0]['font']} the first's")
        inside_across = x >= room[0] - 0.5 and x + w <= room[0] + room[2] + 0.5
        inside_down = seen["scrolls"] or (y >= room[1] - 0.5 and y + h <= room[1] + room[3] + 0.5)
        check(inside_across and inside_down, f"{where}: {lang} at {link['box']} is off the room {room}")
        check(x >= 0 and x + w <= width + 0.5, f"{where}: {lang} is off the window")
        for other in links[i + 1:]:
            u, v, p, q = other["box"]
            apart = max(u - (x + w), x - (u + p), v - (y + h), y - (v + q))
            check(apart >= 8, f"{where}: {lang} is {apart} px from {other['code']}")
        if not seen["scrolls"]:
            for name, (u, v, p, q) in seen["others"]:
                apart = max(u - (x + w), x - (u + p), v - (y + h), y - (v + q))
                check(apart >= 0, f"{where}: {lang} is over {name}")
    font = links[0]["font"] if links else 0
    designed = width >= 800 and height >= 600 and width > height
    check(12 <= font <= message and (font == message or not designed),
          f"{where}: the choice's names at {font} px beside the message's {message} px")
    if seen["scrolls"]:
        check(seen["scrollable"], f"{where}: the choice is taller than its room and does not scroll: {seen['scrollable']}")


def fits(page, codes):
    """Every text inside its box in each of `codes`' languages at every arrangement, as the
    browser lays it out in the page's own fonts and rules: none cut, none wrapped out of its
    box, no word broken (Chinese and Japanese broken between characters, never inside a number
    or a Latin word); and the choice of language as choice_checks() has it."""
    table = []
    for code in codes:
        texts = TEXTS_IN[code]
        ideographs = code in ("zh_CN", "ja")
        boxed = boxed_texts(texts)
        if code == TEXTS["code"]:  # the Italian page's line while another language is on its way, by its name
            boxed["Label1"] += [texts["coming"].replace("%1", other["name"]) for other in TEXTS_IN.values()
                                if other is not texts]
        for width, height in FIT_SIZES:
            where = f"{code} at {width}x{height}"
            page.open(width, height, 1, url=f"{page.url}?lingua={code}", greeting=texts["greeting"],
                      mobile=width < 800)
            seen = page.js_async(LINE_BREAKS + """
                const [boxed, ideographs, done] = arguments;
                document.fonts.ready.then(() => {
                  const misfits = [];
                  for (const [id, texts] of Object.entries(boxed)) {
                    const box = document.getElementById(id);
                    const holder = id === 'Label1' ? document.getElementById('messageShown') : box;
                    const was = holder.textContent;
                    for (const text of texts) {
                      holder.textContent = text;
                      const out = box.scrollHeight > box.clientHeight + 1 || box.scrollWidth > box.clientWidth + 1;
                      const cut = cuts(holder, ideographs);
                      if (out || cut.length)
                        misfits.push([id, text.slice(0, 40), cut, box.scrollWidth, box.scrollHeight, box.clientWidth, box.clientHeight]);
                    }
                    holder.textContent = was;
                  }
                  const r = (e) => { const b = e.getBoundingClientRect(); return [b.left, b.top, b.width, b.height]; };
                  const others = ['Label1', 'Label2', 'Command2', 'Command1'].map((id) => [id, r(document.getElementById(id))]);
                  const nav = document.getElementById('languages'), table = r(document.getElementById('tableCanvas'));
                  const room = r(nav), style = getComputedStyle(nav);
                  const links = [...nav.querySelectorAll('a')].map((a) => ({
                    code: new URL(a.href).searchParams.get('lingua'), lang: a.lang, hreflang: a.getAttribute('hreflang'),
                    text: a.textContent,
                    box: r(a), font: parseFloat(getComputedStyle(a).fontSize), current: a.getAttribute('aria-current') === 'page',
                    cut: a.scrollWidth > a.clientWidth + 1 || a.scrollHeight > a.clientHeight + 1}));
                  const scrolls = nav.scrollHeight > nav.clientHeight + 1;
                  done({misfits, others, links, room, roomIsTable: room.every((v, i) => Math.abs(v - table[i]) < 0.5),
                        message: parseFloat(getComputedStyle(document.getElementById('Label1')).fontSize), scrolls,
                        scrollable: !scrolls || style.overflowY === 'auto'});
                });""", boxed, ideographs)
            check(not seen["misfits"], f"{where}: texts out of their boxes or broken inside a word: {seen['misfits']}")
            choice_checks(where, width, height, code, seen)
            table.append(where)
        glyphs_drawn(page, code)
    print(f"every text in its box, no word cut, the choice of language on the table's place: {len(table)} cases "
          f"({', '.join(codes)} at {', '.join(f'{w}x{h}' for w, h in FIT_SIZES)}); no missing glyph, every "
          "letter the page's own font's", flush=True)


def choice_scrolls_to_the_focus(page):
    """On the smallest phone, where the choice scrolls within its room: Tab from the buttons
    reaches each language's link in the core's order, and each shows whole inside the room."""
    page.open(320, 480, 2, mobile=True)
    page.js("document.getElementById('Command1').focus()")
    for texts in TEXTS_IN.values():
        page.keys(TAB)
        seen = page.js("""const a = document.activeElement, nav = document.getElementById('languages');
            const b = a.getBoundingClientRect(), room = nav.getBoundingClientRect();
            return {code: a.hreflang || a.id, inside: b.top >= room.top - 0.5 && b.bottom <= room.bottom + 0.5,
                    scrolled: nav.scrollTop}""")
        if not check(seen["code"] == texts["tag"] and seen["inside"], f"320x480: Tab to {texts['code']} gave {seen}"):
            return
    check(seen["scrolled"] > 0, "320x480: the choice never scrolled to its last language")


# Every text of a language the page shows, by the element it shows in: the message's, the
# buttons', the line and the button after ESCI.
def shown_texts(texts):
    boxed = boxed_texts(texts)
    return {"messageShown": boxed["Label1"] + [texts["ended"], texts["noScript"]],
            "Command2": boxed["Command2"] + boxed["Command1"] + [texts["playAgain"]]}


# Each text's letters drawn on a canvas in the font of the element that shows it, from the
# page's own faces: a code point drawn as the font's missing glyph draws is a box (the same
# pixels as a code point no font has, U+0378, unassigned). And where a script shapes its
# letters together (Arabic joins them; Devanagari makes a conjunct of a consonant after a
# virama), the text drawn with a zero-width non-joiner between them (which asks for them
# apart) is another picture than the text itself: else they are drawn apart, unshaped.
GLYPH_PIXELS = r"""
    const [shown, names, done] = arguments;
    document.fonts.ready.then(() => {
      const canvas = document.createElement('canvas'), size = 32;
      const context = canvas.getContext('2d', {willReadFrequently: true});
      const picture = (font, text, direction) => {
        context.font = font;
        canvas.width = Math.ceil(context.measureText(text).width) + 2 * size;
        canvas.height = 2 * size;
        context.font = font; context.direction = direction; context.textBaseline = 'middle';
        context.fillText(text, size, size);
        return context.getImageData(0, 0, canvas.width, canvas.height).data.join();
      };
      const apart = [/(\p{Script=Arabic}\p{M}*)(?=\p{Script=Arabic})/gu, /(\u094D)(?=\p{Script=Devanagari})/gu];
      const boxes = [], unshaped = [];
      const inFont = (element, texts) => {
        const style = getComputedStyle(element);
        const font = `${style.fontStyle} ${style.fontWeight} ${size}px ${style.fontFamily}`;
        const missing = picture(font, '\u0378', 'ltr');
        for (const text of texts) {
          for (const c of new Set(text)) {
            if (/[\s\p{Cf}\p{Cc}]/u.test(c)) continue;
            if (picture(font, c, 'ltr') === missing) boxes.push([element.id || element.lang, c, c.codePointAt(0).toString(16)]);
          }
          const separated = apart.reduce((t, letters) => t.replace(letters, '$1\u200c'), text);
          if (separated !== text && picture(font, text, style.direction) === picture(font, separated, style.direction))
            unshaped.push([element.id || element.lang, text.slice(0, 30)]);
        }
      };
      for (const [id, texts] of Object.entries(shown)) inFont(document.getElementById(id), texts);
      for (const a of document.querySelectorAll('#languages a')) inFont(a, [names[a.hreflang] || '']);
      done({boxes, unshaped});
    });"""


def glyphs_drawn(page, code):
    """No glyph of the page in `code`'s language is a missing-glyph box, from the pixels
    (GLYPH_PIXELS), nor left unshaped where its script joins its letters; and every text is
    drawn by the page's own fonts, none by a font of the system's (the fonts Chromium's
    renderer itself reports for each element's text): what the machine has is no measure of
    what a player's device has."""
    texts = TEXTS_IN[code]
    shown = shown_texts(texts)
    names = {t["tag"]: t["name"] for t in TEXTS_IN.values()}
    drawn = page.js_async(GLYPH_PIXELS, shown, names)
    check(not drawn["boxes"], f"{code}: drawn as missing glyphs: {drawn['boxes']}")
    check(not drawn["unshaped"], f"{code}: letters drawn apart, unshaped: {drawn['unshaped']}")
    # The fonts the renderer drew each element's text with: every text of the language at once.
    page.cdp("DOM.enable")
    page.cdp("CSS.enable")
    try:
        root = page.cdp("DOM.getDocument", {"depth": 0})["root"]["nodeId"]
        for element, texts in shown.items():
            page.js("document.getElementById(arguments[0]).textContent = arguments[1]", element, "\n".join(texts))
            foreign = system_fonts(page, root, f"#{element}")
            check(not foreign, f"{code}: {element}'s texts drawn in the system's {foreign}, not the page's fonts")
        for lang in (t["tag"] for t in TEXTS_IN.values()):
            foreign = system_fonts(page, root, f"#languages a[hreflang={lang}]")
            check(not foreign, f"{code}: the link to {lang} drawn in the system's {foreign}, not the page's fonts")
    finally:
        page.cdp("CSS.disable")
        page.cdp("DOM.disable")


def system_fonts(page, root, selector):
    """The fonts not the page's own that Chromium drew an element's text with, once its fonts
    have come."""
    page.js_async("const done = arguments[0]; document.fonts.ready.then(() => requestAnimationFrame(() => done()))")
    node = page.cdp("DOM.querySelector", {"nodeId": root, "selector": selector})["nodeId"]
    fonts = page.cdp("CSS.getPlatformFontsForNode", {"nodeId": node})["fonts"]
    return sorted(f"{font['familyName']} ({font['glyphCount']} glyphs)" for font in fonts if not font["isCustomFont"])


def no_italian_first(page):
    """The page in another language from its first frame: at the first frame the browser
    draws, the page is either unseen or in that language, never in Italian."""
    page.cdp("Page.addScriptToEvaluateOnNewDocument", {"source": """
        requestAnimationFrame(() => {
          const main = document.getElementById('frmMain'), shown = document.getElementById('messageShown');
          window.zorbelioFirstFrame = {seen: !!main && getComputedStyle(main).visibility !== 'hidden',
                                       text: shown ? shown.textContent : null, lang: document.documentElement.lang};
        });"""})
    for code, texts in TEXTS_IN.items():
        page.open(url=f"{page.url}?lingua={code}", greeting=texts["greeting"])
        first = page.js("return window.zorbelioFirstFrame")
        check(first is not None and first["lang"] == texts["tag"] and
              (not first["seen"] or first["text"] == texts["greeting"]),
              f"{code}: the first frame was {first}")


def italian_whatever_the_browser_prefers(site):
    """A browser that prefers English (its interface and its Accept-Language) gets Italian until
    the player asks."""
    server = Server(site)
    page = ChromiumPage(server.origin + "/", arguments=["--lang=en-US", "--accept-lang=en-US,en"])
    try:
        page.open()
        seen = page.js("return [navigator.language, document.documentElement.lang, document.title]")
        check(seen[0].startswith("en") and seen[1:] == ["it", TEXTS["title"]],
              f"a browser that prefers English: navigator.language, <html lang> and the title are {seen}")
    finally:
        page.quit()
        server.close()


def offline_in_every_language(page):
    """Once visited in a language, the page plays offline in it: every language's here."""
    page.open()
    page.until(lambda: page.js("return !!navigator.serviceWorker.controller"), 2)
    page.open()  # now under its service worker
    if not page.wait(lambda: page.js("return !!navigator.serviceWorker.controller"), "no service worker took the page"):
        return
    for code, texts in TEXTS_IN.items():  # each language's own files, kept once its page has had them
        page.open(url=f"{page.url}?lingua={code}", greeting=texts["greeting"])
    page.offline(True)
    try:
        for code, texts in TEXTS_IN.items():
            page.open(url=f"{page.url}?lingua={code}", greeting=texts["greeting"])
            page.click_step()
            check(page.message() == texts["steps"][0], f"offline in {code}: step 1 shows {page.message()!r}")
    finally:
        page.offline(False)


# The boxes a mirrored page moves, as the page has them: each control's, the grid's and the
# choice's room, each cell's from the canvas's corner, each link's; the right edge of each of
# the message's lines; the revealed symbol's box, shown for the measure.
MIRROR_MEASURE = """
    const r = (e) => { const b = e.getBoundingClientRect(); return [b.left, b.top, b.width, b.height]; };
    const result = document.getElementById('lblResult');
    result.hidden = false;
    result.textContent = 'Y';
    const boxes = Object.fromEntries(['Command2', 'Command1', 'Label1', 'Label2', 'lblResult', 'tableCanvas', 'table',
                                      'languages'].map((id) => [id, r(document.getElementById(id))]));
    result.textContent = '';
    result.hidden = true;
    const canvas = boxes.tableCanvas;
    const cells = [...document.querySelectorAll('#table [role=gridcell]')].map((c) => {
        const [x, y, w, h] = r(c); return [x - canvas[0], y - canvas[1], w, h]; });
    const links = [...document.querySelectorAll('#languages a')].map((a) => [a.hreflang, r(a)]);
    const range = document.createRange();
    range.selectNodeContents(document.getElementById('messageShown'));
    const lines = {};
    for (const b of range.getClientRects()) lines[Math.round(b.top)] = Math.max(lines[Math.round(b.top)] || 0, b.right);
    return {boxes, cells, links, lines: Object.values(lines), dir: document.documentElement.dir,
            align: getComputedStyle(document.getElementById('Label1')).textAlign};"""

MIRROR_SIZES = [(1280, 800), (800, 600), (360, 640), (640, 360), (768, 1024)]


def mirrored(page):
    """Arabic, written right to left, mirrors every arrangement: each box on the other side of
    the window (a control sized to its text, the address and the design's revealed symbol,
    keeps its box's top-right corner), the message's lines right-aligned; the table's cells in
    their order in its moved box, its margin past the last column on their left, its numbers
    drawn from their cells' left, the arrow keys
    as they are; the choice of language's grid mirrored in its room; from the first frame."""
    near = lambda a, b: abs(a - b) <= 0.5
    for width, height in MIRROR_SIZES:
        seen = {}
        for code in ("it", "ar"):
            page.open(width, height, 1, url=f"{page.url}?lingua={code}", greeting=TEXTS_IN[code]["greeting"],
                      mobile=width < 800)
            seen[code] = page.js(MIRROR_MEASURE)
        it, ar, where = seen["it"], seen["ar"], f"ar at {width}x{height}"
        check(it["dir"] in ("", "ltr") and ar["dir"] == "rtl", f"{where}: dir is {ar['dir']!r}, Italian's {it['dir']!r}")
        for name, (x, y, w, h) in it["boxes"].items():
            u, v, p, q = ar["boxes"][name]
            if name in ("Label2", "lblResult") and not near(w, p):  # sized to its text: its top-right corner
                mirror = near(u + p, width - x) and near(v, y)
            else:
                mirror = near(u, width - x - w) and near(v, y) and near(p, w) and near(q, h)
            check(mirror, f"{where}: {name} at {[u, v, p, q]}, not mirrored from Italian's {[x, y, w, h]}")
        # The cells in their order, from the left, where the design's columns are mirrored: the
        # room the table's box keeps past its last column (for the glyphs that reach past it)
        # then on their left, beside the message.
        margin = it["boxes"]["tableCanvas"][2] - max(x + w for x, _, w, _ in it["cells"]) - min(x for x, *_ in it["cells"])
        shift = ar["cells"][0][0] - it["cells"][0][0]
        check(abs(shift - margin) <= 1 and all(near(a[0] - b[0], shift) and a[1:] == b[1:] for a, b in zip(ar["cells"], it["cells"])),
              f"{where}: the cells are not Italian's moved by the box's margin past the last column ({margin}): "
              f"{ar['cells'][:3]} against {it['cells'][:3]} ...")
        # (Joined, as its shaping joins it, the greeting may take a single line where the box is wide.)
        check(ar["align"] == "right" and len(ar["lines"]) >= 1 and
              all(near(right, ar["boxes"]["Label1"][0] + ar["boxes"]["Label1"][2]) for right in ar["lines"]),
              f"{where}: the message ({ar['align']}) ends its lines at {ar['lines']}, not at its box's right "
              f"{ar['boxes']['Label1']}")
        # Each link as far from its grid's right edge as Italian's from its left, in its row.
        links = dict(it["links"])
        left = min(b[0] for _, b in ar["links"])
        right = max(b[0] + b[2] for b in links.values())
        for lang, (u, v, p, q) in ar["links"]:
            x, y, w, h = links[lang]
            check(near(u - left, right - x - w) and near(v, y) and near(p, w) and near(q, h),
                  f"{where}: the link to {lang} at {[u, v, p, q]}, not mirrored from Italian's {[x, y, w, h]}")
    # A turn in Arabic: the table's numbers from the left of their cells, the arrows as they are.
    page.open(1280, 800, 1, url=f"{page.url}?lingua=ar", greeting=TEXTS_IN["ar"]["greeting"])
    page.click_step()
    page.cdp("Page.captureScreenshot")  # a frame, for the canvas
    digits = table_type(page)["digits"]
    check(digits > 8, f"ar: number 54's digits are {digits} px high in the left half of its cell")
    page.keys(TAB, TAB)
    order = [page.focused()]
    for key in (RIGHT, RIGHT, DOWN, LEFT):
        page.keys(key)
        order.append(page.focused())
    check(order == ["cell0", "cell1", "cell2", "cell8", "cell7"], f"ar: Tab, Tab and the arrows went {order}")
    # After ESCI: the line's text right-aligned, the button to play again in from the right.
    page.driver.find_element("id", "Command1").click()
    page.wait(lambda: page.js("return !!document.getElementById('playAgain')"), "ar: ESCI left no way back")
    ended = page.js("""const again = document.getElementById('playAgain').getBoundingClientRect();
        const line = document.getElementById('ended'), box = line.getBoundingClientRect();
        return {again: [again.left, again.right], line: [box.left, box.right], align: getComputedStyle(line).textAlign}""")
    check(abs(ended["again"][1] - ended["line"][1]) <= 0.5 and ended["again"][0] > ended["line"][0] and
          ended["align"] in ("start", "right"),
          f"ar: after ESCI the button to play again spans {ended['again']}, not in from the right under the line "
          f"{ended['line']} (aligned {ended['align']!r})")
    print(f"ar mirrored at {', '.join(f'{w}x{h}' for w, h in MIRROR_SIZES)}: the boxes, the message's lines, the "
          f"choice; the table's cells, its numbers ({digits:.0f} px) and the arrows as they are", flush=True)


def turns(page):
    """A whole turn in each language the engines' checks leave to Chromium (turn_in), and in
    the others a turn to the reveal: in all of them the reveal said with the revealed symbol's
    own name in that language, once (reveal_named)."""
    codes = [code for code in TEXTS_IN if code not in EVERY_ENGINE_LANGUAGES]
    for code in codes:
        turn_in(page, code)
    for code in EVERY_ENGINE_LANGUAGES:
        texts = TEXTS_IN[code]
        page.open(url=f"{page.url}?lingua={code}", greeting=texts["greeting"])
        play_to_reveal(page, f"in {code}")
        reveal_named(page, texts)
    print(f"a whole turn in {', '.join(codes)}, nothing Italian left; the reveal said with its symbol's name in "
          "every language", flush=True)


# The languages' fit checks in three groups, the languages in the core's order.
FIT_GROUPS = 3


def fits_group(page, part):
    codes = list(TEXTS_IN)
    size = -(-len(codes) // FIT_GROUPS)
    fits(page, codes[part * size:(part + 1) * size])
    if part == 0:
        choice_scrolls_to_the_focus(page)
        print("the smallest phone: Tab through the choice, each language in view", flush=True)


def languages_group(page, site):
    no_italian_first(page)
    offline_in_every_language(page)
    print("no Italian before the language asked for; offline in every language", flush=True)
    italian_whatever_the_browser_prefers(site)
    print("Italian in a browser that prefers English", flush=True)


# The languages whose own files a first visit is checked with: one of each script but Latin's,
# and Vietnamese, whose letters' marks are the texts' face's.
OWN_LETTERS = ["ru", "ar", "hi", "zh_CN", "vi"]
# Until the page is first seen: its message, its language and the faces that have come.
FIRST_SEEN = """
(function watch() {
  requestAnimationFrame(() => {
    const main = document.getElementById('frmMain'), shown = document.getElementById('messageShown');
    if (!main || getComputedStyle(main).visibility === 'hidden') return watch();
    window.zorbelioFirstSeen = {text: shown.textContent, lang: document.documentElement.lang,
      loaded: [...document.fonts].filter((f) => f.status === 'loaded').map((f) => f.family)};
  });
})();"""


def language_files_of(site):
    """Each language's own files, by its code, as the site has them: lang/CODE.json and the
    fonts of its letters (fonts/NAME-CODE.woff2), unhashed, as the server records requests."""
    own = {}
    for root, _, names in os.walk(site):
        for name in names:
            path = "/" + unhashed(os.path.relpath(os.path.join(root, name), site))
            for code in TEXTS_IN:
                if path == f"/lang/{code}.json" or path.endswith(f"-{code}.woff2"):
                    own.setdefault(code, set()).add(path)
    return own


def platform_fonts(page, selector):
    """The fonts Chromium draws an element's text with: (family, whether it is the page's own)."""
    root = page.cdp("DOM.getDocument", {"depth": 0})["root"]["nodeId"]
    node = page.cdp("DOM.querySelector", {"nodeId": root, "selector": selector})["nodeId"]
    return [(f["familyName"], f["isCustomFont"]) for f in page.cdp("CSS.getPlatformFontsForNode", {"nodeId": node})["fonts"]]


def language_files(site):
    """A language's own files (its texts, its letters' fonts) come only to its own page: a first
    visit to the Italian page asks for none of them, one to ?lingua=CODE for its own alone; and
    its first frame is already in that language, drawn in its own letters' faces, loaded (no
    font of the system's), as are the names in the choice of language after it."""
    own = language_files_of(site)
    check(set(own) == set(TEXTS_IN) - {"it"}, f"the languages with files of their own: {sorted(own)}")
    everyone = set().union(*own.values())
    for code in ["it"] + OWN_LETTERS:
        texts = TEXTS_IN[code]
        server = Server(site)
        page = ChromiumPage(server.origin + "/")
        try:
            page.cdp("Page.addScriptToEvaluateOnNewDocument", {"source": FIRST_SEEN})
            page.open(url=server.origin + ("/" if code == "it" else f"/?lingua={code}"), greeting=texts["greeting"])
            page.wait(lambda: not page.js("return document.getElementById('languages').hidden"),
                      f"{code}: the choice of language never showed")
            seen = page.js("return window.zorbelioFirstSeen")
            fetched = everyone & set(server.asked)
            check(fetched == own.get(code, set()), f"{code}: a first visit fetched {sorted(fetched)} of the languages' "
                  f"files, not {sorted(own.get(code, set()))}")
            families = page.js("return window.zorbelioLanguage ? window.zorbelioLanguage.files.fonts.map((f) => "
                               "f.family) : []")
            check(seen is not None and seen["text"] == texts["greeting"] and seen["lang"] == texts["tag"] and
                  set(families) <= set(seen["loaded"]),
                  f"{code}: the first frame seen was {seen}, not the greeting in {code} with {families} loaded")
            page.cdp("DOM.enable")
            page.cdp("CSS.enable")
            for selector in ["#messageShown", "#Command2", "#Command1"] + [f"#languages [hreflang={t['tag']}]"
                                                                          for t in TEXTS_IN.values()]:
                drawn = platform_fonts(page, selector)
                check(drawn and all(custom and family.startswith("Zorbelio ") for family, custom in drawn),
                      f"{code}: {selector} is drawn with {drawn}, not the page's own fonts alone")
                if selector == "#messageShown" and families:
                    check(any(family in families for family, _ in drawn),
                          f"{code}: the greeting is drawn with {drawn}, none of its own letters' {families}")
        finally:
            page.quit()
            server.close()
    print(f"a first visit in it, {', '.join(OWN_LETTERS)}: each language's own files alone, its greeting in the "
          "first frame in its own letters' faces, every name of the choice in the page's fonts", flush=True)


# The checks in groups, each an entry of its own, with a browser and a server of its own.
GROUPS = {
    "first_frame": lambda page, site, axe, shots: first_frame_group(page, site),
    # The phones and the tablets apart, each a whole page at every size, upright and lying.
    "compact": lambda page, site, axe, shots: compact_screens(page, PHONES, shots),
    "tablets": lambda page, site, axe, shots: compact_screens(page, TABLETS, shots),
    "taps": lambda page, site, axe, shots: taps_group(page),
    "reader": lambda page, site, axe, shots: reader_group(page, axe),
    "languages": lambda page, site, axe, shots: languages_group(page, site),
    **{f"fits_{part + 1}": (lambda page, site, axe, shots, part=part: fits_group(page, part))
       for part in range(FIT_GROUPS)},
    "turns": lambda page, site, axe, shots: turns(page),
    "mirrored": lambda page, site, axe, shots: mirrored(page),
    "language_files": lambda page, site, axe, shots: language_files(site),
}


def own_requests_only(page, server):
    """No console error, and no request outside the page's own files, as DevTools sees them."""
    errors = page.errors()
    check(not errors, f"console errors: {errors}")
    foreign = set()
    for entry in page.driver.get_log("performance"):
        message = json.loads(entry["message"])["message"]
        if message["method"] == "Network.requestWillBeSent":
            # What the page asked for (the browser's own pages are not the page's).
            params = message["params"]
            url, document = params["request"]["url"], params.get("documentURL", "")
            if document.startswith(server.origin + "/") and not url.startswith(server.origin + "/") and \
                    not url.startswith("data:"):
                foreign.add(url)
    check(not foreign, f"requests outside the page's files: {sorted(foreign)}")


def main():
    if sys.argv[1:] == ["--groups"]:
        print("\n".join(GROUPS))
        return 0
    if len(sys.argv) < 3 or sys.argv[1] not in GROUPS:
        sys.exit(__doc__)
    group, site = sys.argv[1], sys.argv[2]
    axe = sys.argv[3] if len(sys.argv) > 3 else ""
    shots = sys.argv[4] if len(sys.argv) > 4 else ""
    if axe and not os.path.exists(axe):
        print(f"FAIL: no axe-core at {axe} (scripts/install-deps test installs it)")
        return 1
    if not ChromiumPage.available():
        print("SKIP: Chromium or chromedriver is not installed (scripts/install-deps test installs them)")
        return 77
    if not texts_ready():
        return 1
    server = Server(site)
    page = ChromiumPage(server.origin + "/")
    try:
        GROUPS[group](page, site, axe, shots)
        own_requests_only(page, server)
        print("no console error, and no request outside its own files, as DevTools sees them", flush=True)
    except SetUpFailed as failure:
        check(False, f"could not set up the case: {failure}")
    finally:
        if failures:
            print(f"the page at the end: {page.describe()}", flush=True)
            print(f"its server was asked for: {sorted(server.asked)}", flush=True)
        page.quit()
        server.close()
    if failures:
        print(f"{len(failures)} failures", flush=True)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
