# SPDX-License-Identifier: GPL-3.0-or-later
"""Faults and loading: each fault a hostile host or a bad network may give a file the page
fetches after its first frame, or a language's own file, said within the deadline and played
once lifted; offline and back; a press that tries again; a browser too old for the module; a
browser without WebAssembly; and, in Chromium, the first frame laid out by the page's style
alone, presses made while the module loads, and a new pixel ratio followed."""
import os
import tempfile
import time

from ending import way_back
from groups import family, group
from harness import snippets
from harness.checking import check
from harness.chromium import ChromiumPage
from harness.facts import GREETING, STEP_PRESS_INTERVAL, TEXTS, TEXTS_IN, unhashed
from harness.host import Server
from harness.page import WINDOW
from playing import (LOADER, MODULE, NO_CONNECTION, NOT_SERVED, NUMBERS, OM, SLOW, STEPS, SYMBOLS, TOO_OLD,
                     aria_disabled, first_visit, multiples_alike, page_up, play_to_reveal, says_it_cannot,
                     whole_turn)
from screens import LAID_OUT, places
from service_worker import variant_site
from turn_and_keys import QUICK

script = snippets.beside(__file__)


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
    (LANGUAGE_TEXTS, "trickle", 400, "coming"),  # its 1.3 kB in about 3 s: past 2 s, within the deadline
    (LANGUAGE_TEXTS, "garbage", None, "unserved"),
    (LANGUAGE_TEXTS, "offline", None, "offline"),
]


# How late a timer may fire on a loaded machine, past the 2 s the page is given.
LATE_TIMER = 0.5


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
                         page_script=script("first_seen_at") + (script("offline") if offline else "")) as (page, server):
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
                page.js(script("back_online"))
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


def fault_suffix(case):
    """A fault case's suffix: _wasm_stall, _om_404, _wasm_trickle2000, _zh_CN_stall..."""
    path, fault, n, _ = case
    name = os.path.basename(path).split(".")[-2 if path.endswith((".woff2", ".json")) else -1].replace("zorbelio-", "")
    return f"_{name}_{fault}" + (str(n) if fault == "trickle" else "")


# Each fault of the tables a group of its own: each is two first visits, in new browsers.
@family(FAULT_CASES + LANGUAGE_FAULT_CASES, fault_suffix)
def fault(run):
    """One row of the hostile host's tables: a fault on a file the page fetches after its first
    frame (faults), or on a language's own file (language_faults)."""
    if run.case in LANGUAGE_FAULT_CASES:
        language_faults(run.make_page, run.site, [run.case])
    else:
        faults(run.make_page, run.site, [run.case])


@group()
def load_failures(run):
    """The network gone between the first frame and the module, and back: said so, and tried
    again by itself when the browser is back online, with the press kept. A press while a file
    cannot come tries again at once. A browser too old for the module's code says so."""
    make_page, site, finish_arguments = run.make_page, run.site, run.finish_arguments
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
        page.js(script("offline"))
        says_it_cannot(page, NO_CONNECTION, e)
        server.lift()
        page.js(script("back_online"))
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
    with tempfile.TemporaryDirectory(prefix="zorbelio-old-", ignore_cleanup_errors=True) as work:
        old = variant_site(site, finish_arguments, work, unparsable=True)
        with first_visit(make_page, old) as (page, server):
            page.wait(lambda: page.message() == TOO_OLD, f"{page.engine}: a module it cannot run gave {page.message()!r}")
            check(aria_disabled(page) == "true", f"{page.engine}: PROVACI is not shown as unable to act in a browser too old")
            page.click("Command1")
            way_back(page, f"{page.engine}: a page too old for the module")
    print(f"{page.engine}: offline and back, the press kept and played by itself; a press tries again; a browser "
          "too old says so", flush=True)


@group()
def no_webassembly(run):
    """A browser without WebAssembly plays with the core compiled to JavaScript, and only it
    fetches that; a browser with WebAssembly fetches what it always did."""
    with Server(run.site) as server:
        server.page_script = script("no_webassembly")
        with run.make_page(server.origin + "/") as page:
            if page.open():
                whole_turn(page)
            asked = {unhashed(path) for path in
                     page.js("return performance.getEntriesByType('resource').map(e => new URL(e.name).pathname)")}
            check("/zorbelio.wasm.js" in asked and not {"/zorbelio.js", "/zorbelio.wasm"} & asked,
                  f"{page.engine}: without WebAssembly the page asked for {sorted(asked)}")
    print(f"{page.engine}: a whole turn without WebAssembly", flush=True)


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
        page.js(script("module_layout_removed"), LAID_OUT)
        styled = places(page)
        differ = [(a, b) for a, b in zip(placed, styled)
                  if a[5:] != b[5:] or any(abs(x - y) > 0.01 for x, y in zip(a[1:5], b[1:5]))]
        check(not differ, f"the first frame is not the module's layout in {code} at {width}x{height}: {differ}")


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
             ("a double tap across the take-over", lambda: page.js(script("tap_across_the_take_over")), STEPS[0]),
             ("PROVACI, then ESCI at once", step_then_exit, None)]
    with Server(site) as server:
        page = ChromiumPage(server.origin + "/", driver)  # the group's browser, which the group's page ends
        page.cdp("Network.enable")
        page.cdp("Network.setCacheDisabled", {"cacheDisabled": True})
        page.cdp("Network.setBypassServiceWorker", {"bypass": True})
        page.cdp("Emulation.setDeviceMetricsOverride", {"width": WINDOW[0], "height": WINDOW[1], "deviceScaleFactor": 1,
                                                         "mobile": False})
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


def follows_pixel_ratio(page):
    """A window moved to a screen of another pixel density: the canvas follows, with no resize."""
    page.open(*WINDOW, 1)
    page.click_step()
    page.cdp("Emulation.setDeviceMetricsOverride", {"width": WINDOW[0], "height": WINDOW[1], "deviceScaleFactor": 2,
                                                     "mobile": False})
    page.cdp("Page.captureScreenshot")  # a frame: headless Chromium tells the page of the new ratio at its next one
    page.wait(lambda: page.js("const c = document.getElementById('tableCanvas');"
                              "return c.width === Math.round(c.getBoundingClientRect().width * 2)"),
              "the canvas stayed at the old pixel ratio")


@group(devtools=True)
def page_first_frame(run):
    """The first frame laid out by the page's style alone; presses made while a held-back module
    loads; a new pixel ratio followed."""
    page, site = run.page, run.site
    first_frame_layout(page)
    early_presses(page.driver, site)
    follows_pixel_ratio(page)
    print("the first frame before the module, at the module's pixels; presses while it loads; "
          "a new pixel ratio", flush=True)
