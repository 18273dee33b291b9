# SPDX-License-Identifier: GPL-3.0-or-later
"""The checks of the page that every browser engine must pass, through the Page of browsers.py:
a whole turn with every text; the 12 multiples of 9 alike on the canvas; the keyboard; the
grid and the live region; the phone sizes; no console error and no request outside the page's
own files; a module that cannot come (held back, refused, not found), said so and tried again;
a browser without WebAssembly; a new version put on the host while a page is open; and a turn
offline after the first visit."""
import contextlib
import hashlib
import os
import shutil
import subprocess
import sys
import tempfile
import time

from browsers import (DOWN, END, ENTER, GREETING, HOME, LEFT, RIGHT, SHIFT, SPACE, TAB, UP, Server,  # noqa: F401
                      check, failures)

STEPS = [
    "Pensa un numero di 2 cifre,\nda 10 a 99",
    "Fai la somma delle due cifre del tuo numero.\nEsempio:\nse hai pensato 64,\nla somma delle due cifre è\n6 + 4 = 10",
    "Togli dal tuo numero la somma delle due cifre.\nEsempio:\n64 - 10 = 54",
    "Cerca nella tabella il numero che risulta e concentrati sul\nSIMBOLO\nche vedi di fianco",
]
HARDER = "Concentrati più forte sul simbolo,\nnon ricevo bene il tuo pensiero"
REVEAL = "Il simbolo che hai pensato è questo.\nIncredibile, vero? Riprova"
NO_CONNECTION = "Manca la connessione: riprovo appena torna."
NOT_SERVED = "Il sito non ha dato un file di ZORBELIO: premi PROVACI per riprovare."
TOO_OLD = "Questo browser è troppo vecchio per ZORBELIO: aggiornalo o usane un altro."
# The phones and tablets of every_screen's and the Chromium test's lists, upright and lying.
PHONES = [(320, 480), (360, 640), (390, 844), (768, 1024)]


def whole_turn(page):
    """A turn played with real clicks, each text as the desktop shows it."""
    e = page.engine
    check(page.caption() == "PROVACI", f"{e}: the step button does not read PROVACI")
    check(page.js("return document.getElementById('Command1').textContent") == "ESCI", f"{e}: no ESCI")
    page.click_step()
    check(page.message() == STEPS[0], f"{e}: step 1 shows {page.message()!r}")
    check(page.caption() == "FATTO", f"{e}: the caption is not FATTO during the turn")
    cells = page.cells()
    check(len(cells) == 100 and cells[54].startswith("54 ") and len(cells[54]) > 3, f"{e}: cells: {cells[:3]}...")
    secret = cells[0][2:]
    check(all(cells[n] == f"{n} {secret}" for n in range(0, 100, 9)), f"{e}: the multiples of 9 are not all the secret")
    for expected in STEPS[1:]:
        page.click_step()
        check(page.message() == expected, f"{e}: expected {expected!r}, shown {page.message()!r}")
    page.click_step()
    if page.message() == HARDER:
        page.click_step()
    check(page.message() == REVEAL, f"{e}: the reveal shows {page.message()!r}")
    check(page.revealed(), f"{e}: no symbol shown at the reveal")
    check(page.caption() == "RIPROVA", f"{e}: the caption is not RIPROVA at the reveal")
    check(page.js("return document.getElementById('table').hidden"), f"{e}: the table is still there at the reveal")
    check(page.spoken() == f"Il simbolo che hai pensato è questo: {secret}. Incredibile, vero? Riprova",
          f"{e}: the reveal is spoken as {page.spoken()!r}")
    check(page.js("return document.getElementById('lblResult').getAttribute('aria-label')") == f"simbolo rivelato: {secret}",
          f"{e}: the revealed symbol has no name")
    return secret


def play_to_reveal(page, what):
    for _ in range(7):
        if page.revealed():
            break
        page.click_step()
    check(page.revealed(), f"{page.engine}: {what}: the turn did not reach the reveal")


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


def on_screen(page, width, height):
    """Every control inside the window, the buttons easy to tap on a small screen, no scrolling."""
    e, where = page.engine, f"{width}x{height}"
    m = page.js("""
        const r = id => { const b = document.getElementById(id).getBoundingClientRect(); return [b.left, b.top, b.width, b.height]; };
        return {boxes: Object.fromEntries(['Command2', 'Command1', 'Label1', 'Label2', 'tableCanvas'].map(id => [id, r(id)])),
                scrolls: document.scrollingElement.scrollHeight > innerHeight || document.scrollingElement.scrollWidth > innerWidth};""")
    for name, (x, y, w, h) in m["boxes"].items():
        check(x >= 0 and y >= 0 and x + w <= width + 0.5 and y + h <= height + 0.5, f"{e}: {name} is off the window ({where})")
    if width < 800 or height < 600:
        for name in ("Command2", "Command1"):
            check(min(m["boxes"][name][2:]) >= 44, f"{e}: {name} is {m['boxes'][name][2:]} ({where})")
    check(not m["scrolls"], f"{e}: the page scrolls ({where})")


def screens(page):
    """The 12 multiples alike at pixel ratios 1, 2 and 3 where the engine takes them, and the
    phone sizes upright and lying where it takes a window of that size."""
    tried = []
    for width, height, ratio in [(1280, 800, 1), (1920, 1080, 2), (360, 640, 3)]:
        if page.open(width, height, ratio):
            page.click_step()
            multiples_alike(page, f"{width}x{height} at ratio {ratio}")
            tried.append(f"{width}x{height}@{ratio}")
    for width, height in PHONES:
        for w, h in [(width, height), (height, width)]:
            if not page.open(w, h, 1):
                continue
            on_screen(page, w, h)
            page.click_step()
            multiples_alike(page, f"{w}x{h}")
            play_to_reveal(page, f"at {w}x{h}")
            tried.append(f"{w}x{h}")
    print(f"{page.engine}: screens {', '.join(tried)}", flush=True)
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
        page.keys(SPACE)
        page.wait(lambda: page.message() == STEPS[1], f"{e}: Space did not press the step button")
        if page.hold(ENTER, 20):
            page.wait(lambda: page.message() == STEPS[2], f"{e}: a held Enter did not press the step button")
            time.sleep(0.3)
            check(page.message() == STEPS[2], f"{e}: a held Enter went further than one step: {page.message()!r}")
    else:
        print(f"{e}: its driver's keys press no button; Enter, Space and a held Enter are the other engines' "
              "checks, and the same keys' events, with their repeats, still reach the button here", flush=True)
        page.js("window.zorbelioKeys = []; document.getElementById('Command2').addEventListener('keydown', "
                "(event) => zorbelioKeys.push([event.key, event.repeat, event.defaultPrevented]))")
        page.hold(ENTER, 3)
        check(page.js("return window.zorbelioKeys") == [["Enter", False, False]] + [["Enter", True, True]] * 3,
              f"{e}: a held Enter's repeats are not all refused: {page.js('return window.zorbelioKeys')}")
        for step in STEPS[:3]:
            page.click_step()
    if page.message() != STEPS[2]:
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
    grid = page.js("""
        const t = document.getElementById('table'), rows = t.querySelectorAll(':scope > [role=row]');
        const canvas = document.getElementById('tableCanvas').getBoundingClientRect();
        const inside = [...t.querySelectorAll('[role=gridcell]')].every(c => {
            const r = c.getBoundingClientRect();
            return r.width > 0 && r.left >= canvas.left - 0.5 && r.right <= canvas.right + 0.5 &&
                   r.top >= canvas.top - 0.5 && r.bottom <= canvas.bottom + 0.5; });
        return {role: t.getAttribute('role'), name: t.getAttribute('aria-label'), rows: rows.length,
                hidden: t.hidden, inside: inside};""")
    check(grid == {"role": "grid", "name": "tabella dei numeri e dei simboli", "rows": 17, "hidden": False, "inside": True},
          f"{e}: the grid is {grid}")
    check(page.spoken() == STEPS[0].replace("\n", " ") or page.spoken().startswith("Pensa un numero"),
          f"{e}: the live region says {page.spoken()!r}")
    if page.engine != "Chromium":
        print(f"{e}: no DevTools accessibility tree here: the roles and names are checked in the page"
              + (", and its tree through AT-SPI by web_reader_firefox" if page.engine == "Firefox" else ""), flush=True)


@contextlib.contextmanager
def first_visit(make_page, site, **answers):
    """A first visit, on an origin of its own, to a host that answers the given paths so
    (`missing`, `unparsable`...: a set of Server's)."""
    server = Server(site)
    for answer, path in answers.items():
        getattr(server, answer).add(path)
    page = make_page(server.origin + "/")
    try:
        page.size(1280, 800, 1)
        page.navigate(page.url)
        yield page
    finally:
        page.quit()
        server.close()


def load_failures(make_page, site):
    """The module cannot come: refused by the network, then allowed; the network gone on a
    first visit, then back; not found on the host. Each time the page says why in one line in
    its live region, PROVACI is shown as not acting yet, and the presses made meanwhile are
    carried out when the module comes. Each case on a new origin, as a first visit."""
    for case in ["refused", "offline", "not found"]:
        server = Server(site)
        page = make_page(server.origin + "/")
        e = f"{page.engine} ({case})"
        try:
            page.size(1280, 800, 1)
            if case == "refused":
                server.dropped.add("/zorbelio.wasm")
            elif case == "not found":
                server.missing.add("/zorbelio.wasm")
            else:
                server.held.add("/zorbelio.wasm")
                server.release.clear()
            page.navigate(page.url)
            if case == "offline":
                # The network goes between the first frame and the module: the host refuses the
                # module too, as the engine's network emulation may let a request on its way
                # through. An engine without one gets its `online` event from the test below.
                page.wait(lambda: page.js("return !!window.zorbelioTakeOver"), f"{e}: the page did not come")
                page.offline(True)
                server.dropped.add("/zorbelio.wasm")
                server.release.set()
            expected = NOT_SERVED if case == "not found" else NO_CONNECTION
            page.wait(lambda: page.message() == expected, f"{e}: the page says {page.message()!r}, not {expected!r}")
            check(page.spoken() == expected, f"{e}: the live region says {page.spoken()!r}")
            check(page.js("return document.getElementById('Command2').getAttribute('aria-disabled')") == "true",
                  f"{e}: PROVACI is not shown as unable to act")
            check(page.js("return getComputedStyle(document.getElementById('Command2')).opacity") == "0.5",
                  f"{e}: PROVACI does not look unable to act")
            check(not page.js("return document.getElementById('frmMain').hasAttribute('aria-busy')"),
                  f"{e}: the page still says it is busy, which keeps readers from reading the line")
            requests = lambda: server.asked.count("/zorbelio.wasm")
            if case == "refused":
                # A press while still refused tries again, and says so again.
                asked = requests()
                page.click("Command2")
                page.wait(lambda: requests() > asked, f"{e}: a press did not try again")
                time.sleep(0.3)
                check(page.message() == NO_CONNECTION, f"{e}: a press while refused gave {page.message()!r}")
                server.dropped.clear()
                page.click("Command2")
            elif case == "offline":
                server.dropped.clear()
                if not page.offline(False):
                    page.js("window.dispatchEvent(new Event('online'))")
            else:
                server.missing.clear()
                page.click("Command2")
            presses = {"refused": 2, "offline": 0, "not found": 1}[case]
            page.wait(lambda: page.started(), f"{e}: the module never came once allowed")
            page.wait(lambda: page.message() == ([GREETING] + STEPS)[presses],
                      f"{e}: {presses} presses while it could not come gave {page.message()!r}")
            check(page.js("return document.getElementById('Command2').hasAttribute('aria-disabled')") is False,
                  f"{e}: PROVACI still shows it cannot act")
            play_to_reveal(page, f"after the module came ({case})")
        finally:
            page.quit()
            server.close()
    # A browser too old for the module's code (here: a module it cannot parse) says so.
    with first_visit(make_page, site, unparsable="/zorbelio.js") as page:
        page.wait(lambda: page.message() == TOO_OLD, f"{page.engine}: a module it cannot run gave {page.message()!r}")
        check(page.js("return document.getElementById('Command2').getAttribute('aria-disabled')") == "true",
              f"{page.engine}: PROVACI is not shown as unable to act in a browser too old")
    # ESCI while the module cannot come ends the page at once.
    with first_visit(make_page, site, missing="/zorbelio.wasm") as page:
        page.wait(lambda: page.message() == NOT_SERVED, f"{page.engine}: no line for a module not found")
        page.click("Command1")
        page.wait(lambda: page.ended(), f"{page.engine}: ESCI did not end a page whose module could not come")
    print(f"{page.engine}: a module refused, offline, not found and too new: said so, PROVACI shown unable, "
          "tried again online and at a press, the presses kept; ESCI ends it", flush=True)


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
        asked = set(page.js("return performance.getEntriesByType('resource').map(e => new URL(e.name).pathname)"))
        check("/zorbelio.wasm.js" in asked and not {"/zorbelio.js", "/zorbelio.wasm"} & asked,
              f"{page.engine}: without WebAssembly the page asked for {sorted(asked)}")
    finally:
        page.quit()
        server.close()
    print(f"{page.engine}: a whole turn without WebAssembly", flush=True)


def file_hash(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def second_version(site, finish_arguments, into):
    """The site built once more, as its build finishes it, with a visible difference: another
    address under the table, and another font for the canvas's pictographs. Returns its folder."""
    with open(finish_arguments, encoding="utf-8") as f:
        lines = f.read().splitlines()
    built_site, page_dir = lines[0], lines[1]
    new_site, new_page = os.path.join(into, "site"), os.path.join(into, "page")
    shutil.copytree(built_site, new_site)
    shutil.copytree(page_dir, new_page)
    with open(os.path.join(new_page, "index.html"), encoding="utf-8") as f:
        page = f.read()
    with open(os.path.join(new_page, "index.html"), "w", encoding="utf-8") as f:
        f.write(page.replace(">www.zorbelio.example<", f">{NEW_ADDRESS}<"))
    shutil.copy(os.path.join(new_site, "fonts", "zorbelio-arial-bold.woff2"),
                os.path.join(new_site, "fonts", "zorbelio-symbols.woff2"))
    arguments = os.path.join(into, "finish.arguments")
    with open(arguments, "w", encoding="utf-8") as f:
        f.write("\n".join([new_site, new_page] + lines[2:]) + "\n")
    finish = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "web", "finish_site.py")
    subprocess.run([sys.executable, finish, arguments], check=True)
    return new_site


NEW_ADDRESS = "www.zorbelio.example/nuovo"


def address(page):
    return page.js("return document.getElementById('Label2').textContent")


def version_of(page):
    return page.js("return [...document.scripts].map(s => s.textContent.match(/const version = \"([0-9a-f]+)\"/))"
                   ".filter(m => m).map(m => m[1])[0] || null")


def kept_font(page, version):
    """The symbols font as the page gets it for a version, hashed."""
    return page.js_async("""
        const done = arguments[arguments.length - 1];
        fetch('fonts/zorbelio-symbols.woff2?v=' + arguments[0]).then(r => r.arrayBuffer())
            .then(b => crypto.subtle.digest('SHA-256', b))
            .then(h => done([...new Uint8Array(h)].map(x => x.toString(16).padStart(2, '0')).join('')),
                  e => done('failed: ' + e));""", version)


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
        old_font, new_font = (file_hash(os.path.join(s, "fonts", "zorbelio-symbols.woff2")) for s in (site, new_site))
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
        page.until(lambda: page.js_async(caches) == [f"zorbelio-{new}"], seconds=10)
        kept = page.js_async(caches)
        check(kept == [f"zorbelio-{new}"], f"{e}: the versions kept are {kept}, not the new one alone")
    finally:
        page.quit()
        server.close()
        shutil.rmtree(work, ignore_errors=True)
    if not failures:
        print(f"{e}: a new version while a page was open: that page kept its own files; the next load "
              "had the new one; offline it played whole", flush=True)


def body(page, server, make_page, site, finish_arguments):
    """Every check, in one engine; `page` is on `server`, the site's own."""
    e = page.engine
    server_origin = server.origin
    page.open()
    secret = whole_turn(page)
    print(f"{e}: a whole turn: every text as on the desktop, the secret {secret!r} named at the reveal", flush=True)
    screens(page)
    keyboard(page)
    print(f"{e}: Enter, Space, a held Enter, Tab, the arrows, Home and End, Shift+Tab", flush=True)
    grid_and_live_region(page)
    errors = page.errors()
    check(not errors, f"{e}: console errors: {errors}")
    foreign = page.foreign_requests(server_origin)
    check(not foreign, f"{e}: requests outside the page's files: {foreign}")
    check("/zorbelio.wasm.js" not in server.asked, f"{e}: a browser with WebAssembly fetched the module compiled to JavaScript")
    print(f"{e}: the grid and the live region; no console error, no request outside its own files", flush=True)
    load_failures(make_page, site)
    without_webassembly(make_page, site)
    updates(make_page, site, finish_arguments)
