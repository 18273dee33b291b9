# SPDX-License-Identifier: GPL-3.0-or-later
"""The end: ESCI at the greeting, mid-turn, offline and while the module is held back, each
leaving a way back, the button to play again, in the page's language; a click or Enter on it,
a new page that plays a turn."""
from groups import group
from harness import snippets
from harness.checking import check
from harness.facts import TEXTS, TEXTS_IN
from harness.host import Server
from harness.page import ENTER, TAB, WINDOW
from playing import MODULE, controlled, first_visit, long_press, page_up, play_to_reveal
from sizes import ENDED_SIZES

script = snippets.beside(__file__)


def way_back(page, e, texts=TEXTS, sizes=(WINDOW,)):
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
        m = page.js(script("play_again_button"))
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
    else:  # its driver's keys carry out no default action (harness/firefox.py)
        page.js("document.activeElement.click()")
    if not page.wait(lambda: page.is_fresh() and page.started() and page.message() == texts["greeting"],
                     f"{e}: {by} on the button to play again gave no new page: {page.describe()}", seconds=30):
        return
    lang = page.js("return [document.documentElement.lang, new URLSearchParams(location.search).get('lingua')]")
    check(lang == [texts["tag"], texts["code"]], f"{e}: the new page is in {lang}, not {texts['code']}")
    page.click_step()
    check(page.message() == texts["steps"][0], f"{e}: the new page's first step shows {page.message()!r}")
    play_to_reveal(page, f"{e}: the new page")


@group()
def ending(run):
    """ESCI at every moment leaves a way back, in the page's language (German here): the button
    to play again, a new page at a click or Enter. At the greeting (the module's ending); mid-turn;
    while the module is still on its way (the boot script's ending); offline, from the service worker."""
    make_page, site = run.make_page, run.site
    texts = TEXTS_IN["de"]
    with Server(site) as server, make_page(server.origin + "/") as page:
        e = page.engine
        url = f"{page.url}?lingua=de"
        page.open(url=url, greeting=texts["greeting"])
        page.click("Command1")
        seen = way_back(page, f"{e} (at the greeting)", texts, ENDED_SIZES)
        print(f"{e}: the button to play again at {', '.join(seen or [])}", flush=True)
        page.size(*WINDOW, 1)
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
