# SPDX-License-Identifier: GPL-3.0-or-later
"""What the checks of every theme do with the page: play a whole turn, or to the reveal; see
the 12 multiples alike; make a first visit to a host with faults; see that the page says it
cannot go on; see that the page is under its service worker; and the page's texts by their
names."""
import contextlib

from harness import snippets
from harness.checking import check
from harness.facts import TEXTS
from harness.host import Server
from harness.page import WINDOW

script = snippets.beside(__file__)

# The page's texts, as the core has them (harness.facts.TEXTS).
STEPS, HARDER, REVEAL = TEXTS["steps"], TEXTS["harder"], TEXTS["reveal"]
NO_CONNECTION, NOT_SERVED, SLOW, TOO_OLD = TEXTS["offline"], TEXTS["unserved"], TEXTS["slow"], TEXTS["old"]


def reveal_spoken(symbol, texts=TEXTS):
    return texts["revealSpoken"].replace("{symbol}", symbol)


def result_spoken(symbol, texts=TEXTS):
    return texts["resultSpoken"].replace("{symbol}", symbol)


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


# A long press on these selects nothing and opens no callout; the address can be copied.
UNSELECTABLE = ["Label1", "Command2", "Command1", "lblResult", "tableCanvas", "table"]


def long_press(page, ids=UNSELECTABLE):
    """The trick's controls, its message, the revealed symbol and the table: user-select none
    (-webkit-user-select in WebKit) and, where the engine knows it, -webkit-touch-callout none."""
    e = page.engine
    seen = page.js(script("selection"), ids)
    check(all(select == "none" and callout == "none" for _, select, callout in seen),
          f"{e}: a long press may select or call out on: {[s for s in seen if s[1:] != ['none', 'none']]}")
    return seen


# The files the page fetches after its first frame, as the host's requests name them.
MODULE, LOADER, SYMBOLS, OM, NUMBERS = ("/zorbelio.wasm", "/zorbelio.js", "/fonts/zorbelio-symbols.woff2",
                                        "/fonts/zorbelio-om.woff2", "/fonts/zorbelio-arial-bold.woff2")


@contextlib.contextmanager
def first_visit(make_page, site, faults=(), query="", page_script=None):
    """A first visit, on an origin of its own, to a host that gives the paths these faults
    ((path, fault, n), as Server.fault takes them), at the page's address with `query`
    ("?lingua=de"), with a script of the test's run before the page's own: yields the page and
    its server."""
    with Server(site) as server:
        server.page_script = page_script
        for path, fault, n in faults:
            server.fault(path, fault, n)
        with make_page(server.origin + "/") as page:
            page.size(*WINDOW, 1)
            page.navigate(page.url + query)
            yield page, server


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


def controlled(page):
    """The page under the service worker (a first visit is not: the next load is)."""
    for _ in range(3):
        if page.until(lambda: page.js("return !!navigator.serviceWorker.controller"), seconds=5):
            return True
        page.navigate(page.url)
    return check(False, f"{page.engine}: the service worker never took the page")
