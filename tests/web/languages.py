# SPDX-License-Identifier: GPL-3.0-or-later
"""Languages: a whole turn in the languages the address asks for, nothing Italian left; a
request read as the core reads it; the choice of language by keyboard; and, in Chromium, no
Italian at the first frame, offline in every language, Italian in a browser that prefers
English, every text inside its box in every language at every arrangement with no missing
glyph and no font of the system's, a whole turn in every language, Arabic's page mirrored, a
language's own files fetched by its page alone, and a language's first frame drawn from a cut
of its font."""
import glob
import json
import os

from groups import family, group
from harness import snippets
from harness.checking import check, failures
from harness.chromium import ChromiumPage
from harness.facts import RIGHT_TO_LEFT, TEXTS, TEXTS_IN, not_latin, unhashed
from harness.host import Server
from harness.page import DOWN, ENTER, LEFT, RIGHT, TAB, WINDOW
from playing import multiples_alike, play_to_reveal, reveal_named, whole_turn
from screens import table_type
from sizes import FIT_SIZES, MIRROR_SIZES

script = snippets.beside(__file__)


# The languages a whole turn is played in in every engine: the page's own, the one written right
# to left, and two whose scripts need fonts of their own (Chinese's, Devanagari's). Chromium
# plays the others too (page_turns).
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


def nothing_italian(page, e, texts, when):
    if texts["code"] == TEXTS["code"]:
        return
    words = page.js(script("page_words"))
    left = [text for text in italian_texts(texts) if text in words]
    check(not left, f"{e}: Italian left on the page {when}: {left}")


def turn_in(page, code):
    """A whole turn in a language the address asks for (?lingua=CODE): the first frame, <html
    lang> and dir, the title, the live region and every text in it, the cells' names, the reveal,
    nothing Italian left at any step; and the 12 multiples alike."""
    e, texts = page.engine, TEXTS_IN[code]
    page.open(url=f"{page.url}?lingua={code}", greeting=texts["greeting"])
    seen = page.js(script("language_seen"))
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


@group()
def languages(run):
    """A whole turn in each of EVERY_ENGINE_LANGUAGES (turn_in); a request read as the core
    reads it, Italian for none or an unknown one; and the choice of language on the greeting, by
    keyboard, to the page in that language."""
    page = run.page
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
    else:  # its driver's keys carry out no default action (harness/firefox.py)
        page.js("document.activeElement.click()")
    page.wait(lambda: page.message() == TEXTS_IN["de"]["greeting"],
              f"{e}: Enter on Deutsch did not give the German page: {page.message()!r}", seconds=30)
    print(f"{e}: a whole turn in {', '.join(played)}, nothing Italian left; requests read as the core reads them; "
          "the choice by keyboard, after the buttons, to every language", flush=True)


# Every text of a language that the page shows in a box of its own: the message's (the
# greeting, the steps, the extra step, the reveal, the page's own lines) and the buttons'.
def boxed_texts(texts):
    return {
        "Label1": [texts["greeting"], *texts["steps"], texts["harder"], texts["reveal"], texts["offline"],
                   texts["slow"], texts["unserved"], texts["old"]],
        "Command2": [texts["stepCaption"], texts["doneCaption"], texts["againCaption"]],
        "Command1": [texts["exitCaption"]],
    }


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
            seen = page.js_async(script("line_breaks") + script("fits"), boxed, ideographs)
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
        seen = page.js(script("choice_focus"))
        if not check(seen["code"] == texts["tag"] and seen["inside"], f"320x480: Tab to {texts['code']} gave {seen}"):
            return
    check(seen["scrolled"] > 0, "320x480: the choice never scrolled to its last language")


# Every text of a language the page shows, by the element it shows in: the message's, the
# buttons', the line and the button after ESCI.
def shown_texts(texts):
    boxed = boxed_texts(texts)
    return {"messageShown": boxed["Label1"] + [texts["ended"], texts["noScript"]],
            "Command2": boxed["Command2"] + boxed["Command1"] + [texts["playAgain"]]}


def glyphs_drawn(page, code):
    """No glyph of the page in `code`'s language is a missing-glyph box, from the pixels
    (js/glyph_pixels.js), nor left unshaped where its script joins its letters; and every text is
    drawn by the page's own fonts, none by a font of the system's (the fonts Chromium's
    renderer itself reports for each element's text): what the machine has is no measure of
    what a player's device has."""
    texts = TEXTS_IN[code]
    shown = shown_texts(texts)
    names = {t["tag"]: t["name"] for t in TEXTS_IN.values()}
    drawn = page.js_async(script("text_pictures") + script("glyph_pixels"), shown, names)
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
    page.cdp("Page.addScriptToEvaluateOnNewDocument", {"source": script("first_frame_language")})
    for code, texts in TEXTS_IN.items():
        page.open(url=f"{page.url}?lingua={code}", greeting=texts["greeting"])
        first = page.js("return window.zorbelioFirstFrame")
        check(first is not None and first["lang"] == texts["tag"] and
              (not first["seen"] or first["text"] == texts["greeting"]),
              f"{code}: the first frame was {first}")


def italian_whatever_the_browser_prefers(site):
    """A browser that prefers English (its interface and its Accept-Language) gets Italian until
    the player asks."""
    with Server(site) as server, \
            ChromiumPage(server.origin + "/", arguments=["--lang=en-US", "--accept-lang=en-US,en"]) as page:
        page.open()
        seen = page.js("return [navigator.language, document.documentElement.lang, document.title]")
        check(seen[0].startswith("en") and seen[1:] == ["it", TEXTS["title"]],
              f"a browser that prefers English: navigator.language, <html lang> and the title are {seen}")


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


@group(devtools=True)
def page_mirrored(run):
    """Arabic, written right to left, mirrors every arrangement: each box on the other side of
    the window (a control sized to its text, the address and the design's revealed symbol,
    keeps its box's top-right corner), the message's lines right-aligned; the table's cells in
    their order in its moved box, its margin past the last column on their left, its numbers
    drawn from their cells' left, the arrow keys
    as they are; the choice of language's grid mirrored in its room; from the first frame."""
    page = run.page
    near = lambda a, b: abs(a - b) <= 0.5
    for width, height in MIRROR_SIZES:
        seen = {}
        for code in ("it", "ar"):
            page.open(width, height, 1, url=f"{page.url}?lingua={code}", greeting=TEXTS_IN[code]["greeting"],
                      mobile=width < 800)
            seen[code] = page.js(script("mirror_measure"))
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
    page.open(*WINDOW, 1, url=f"{page.url}?lingua=ar", greeting=TEXTS_IN["ar"]["greeting"])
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
    ended = page.js(script("ended_mirrored"))
    check(abs(ended["again"][1] - ended["line"][1]) <= 0.5 and ended["again"][0] > ended["line"][0] and
          ended["align"] in ("start", "right"),
          f"ar: after ESCI the button to play again spans {ended['again']}, not in from the right under the line "
          f"{ended['line']} (aligned {ended['align']!r})")
    print(f"ar mirrored at {', '.join(f'{w}x{h}' for w, h in MIRROR_SIZES)}: the boxes, the message's lines, the "
          f"choice; the table's cells, its numbers ({digits:.0f} px) and the arrows as they are", flush=True)


@group(devtools=True)
def page_turns(run):
    """A whole turn in each language the engines' checks leave to Chromium (turn_in), and in
    the others a turn to the reveal: in all of them the reveal said with the revealed symbol's
    own name in that language, once (reveal_named)."""
    page = run.page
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


@family(range(FIT_GROUPS), lambda part: f"_{part + 1}", devtools=True)
def page_fits(run):
    """Every text inside its box, the choice of language and every glyph drawn, in a third of the
    languages (run.case: 0, 1 or 2); and in the first, the choice on the smallest phone."""
    page, part = run.page, run.case
    codes = list(TEXTS_IN)
    size = -(-len(codes) // FIT_GROUPS)
    fits(page, codes[part * size:(part + 1) * size])
    if part == 0:
        choice_scrolls_to_the_focus(page)
        print("the smallest phone: Tab through the choice, each language in view", flush=True)


@group(devtools=True)
def page_languages(run):
    """No Italian at the first frame; offline in every language; Italian in a browser that prefers English."""
    page, site = run.page, run.site
    no_italian_first(page)
    offline_in_every_language(page)
    print("no Italian before the language asked for; offline in every language", flush=True)
    italian_whatever_the_browser_prefers(site)
    print("Italian in a browser that prefers English", flush=True)


# The languages whose own files a first visit is checked with: one of each script but Latin's,
# and Vietnamese, whose letters' marks are the texts' face's.
OWN_LETTERS = ["ru", "ar", "hi", "zh_CN", "vi"]


def language_files_of(site):
    """Each language's own files, by its code, as the site has them: lang/CODE.json, its
    catalogue (lang/CODE-catalogue.json) and the fonts of its letters (fonts/NAME-CODE.woff2),
    unhashed, as the server records requests."""
    own = {}
    for root, _, names in os.walk(site):
        for name in names:
            path = "/" + unhashed(os.path.relpath(os.path.join(root, name), site))
            for code in TEXTS_IN:
                if path in (f"/lang/{code}.json", f"/lang/{code}-catalogue.json") or path.endswith(f"-{code}.woff2"):
                    own.setdefault(code, set()).add(path)
    return own


@group(devtools=True)
def page_language_files(run):
    """A language's own files (its texts, its letters' fonts) come only to its own page: a first
    visit to the Italian page asks for none of them, one to ?lingua=CODE for its own alone; and
    its first frame is already in that language, drawn in its own letters' faces, loaded (no
    font of the system's), as are the names in the choice of language after it."""
    site = run.site
    own = language_files_of(site)
    check(set(own) == set(TEXTS_IN) - {"it"}, f"the languages with files of their own: {sorted(own)}")
    everyone = set().union(*own.values())
    for code in ["it"] + OWN_LETTERS:
        texts = TEXTS_IN[code]
        with Server(site) as server, ChromiumPage(server.origin + "/") as page:
            page.cdp("Page.addScriptToEvaluateOnNewDocument", {"source": script("first_seen")})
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
                drawn = page.platform_fonts(selector)
                check(drawn and all(custom and family.startswith("Zorbelio ") for family, custom in drawn),
                      f"{code}: {selector} is drawn with {drawn}, not the page's own fonts alone")
                if selector == "#messageShown" and families:
                    check(any(family in families for family, _ in drawn),
                          f"{code}: the greeting is drawn with {drawn}, none of its own letters' {families}")
    print(f"a first visit in it, {', '.join(OWN_LETTERS)}: each language's own files alone, its greeting in the "
          "first frame in its own letters' faces, every name of the choice in the page's fonts", flush=True)


def first_frame_cuts(site):
    """The languages whose first frame has a cut of its own, by code: each cut's path and the
    paths of the fonts of the language that come after its first frame (its file's
    laterFonts), unhashed, as the server records requests."""
    cuts = {}
    for path in glob.glob(os.path.join(site, "fonts", "*-first-*.woff2")):
        name = unhashed(os.path.basename(path))
        code = name[:-len(".woff2")].split("-first-")[1]
        cuts.setdefault(code, {"cuts": set()})["cuts"].add(f"/fonts/{name}")
    for code, files in cuts.items():
        texts = next(path for path in glob.glob(os.path.join(site, "lang", f"{code}.*.json"))
                     if unhashed(os.path.basename(path)) == f"{code}.json")
        with open(texts, encoding="utf-8") as f:
            files["later"] = {"/" + unhashed(font["file"]) for font in json.load(f)["laterFonts"]}
    return cuts


def first_frame_in(site, code, files):
    texts = TEXTS_IN[code]
    shown = [("messageShown", texts["greeting"]), ("Command2", texts["stepCaption"]),
             ("Command1", texts["exitCaption"])]
    with Server(site) as server:
        for path in files["later"]:
            server.fault(path, "stall")  # the fonts after the first frame held back, until lifted
        with ChromiumPage(server.origin + "/") as page:
            page.cdp("Page.addScriptToEvaluateOnNewDocument", {"source": script("first_frame_fetches")})
            page.navigate(f"{server.origin}/?lingua={code}")
            if not page.wait(lambda: page.js("return window.zorbelioFirstFrame || null"),
                             f"{code}: the page was never seen", seconds=20):
                return
            first = page.js("return window.zorbelioFirstFrame")
            fonts = {unhashed(path) for path in first["fetched"] if path.startswith("/fonts/")}
            check(files["cuts"] <= fonts and not fonts & files["later"],
                  f"{code}: before its first frame the page fetched the fonts {sorted(fonts)}, not its first frame's "
                  f"{sorted(files['cuts'])} without {sorted(files['later'])}")
            if not check(first["text"] == texts["greeting"], f"{code}: the first frame showed {first['text']!r}, "
                         f"not the greeting {texts['greeting']!r}"):
                return
            check(page.js("return document.documentElement.lang") == texts["tag"],
                  f"{code}: the first frame is not in {code}")
            page.cdp("DOM.enable")
            page.cdp("CSS.enable")
            for element, _ in shown:
                drawn = page.platform_fonts(f"#{element}")
                check(drawn and all(custom and family.startswith("Zorbelio ") for family, custom in drawn),
                      f"{code}: at the first frame #{element} is drawn with {drawn}, not the page's own fonts alone")
            cut = page.js_async(script("text_pictures") + script("drawn"), shown)
            check(not cut["boxes"], f"{code}: at the first frame drawn as missing glyphs: {cut['boxes']}")
            # The fonts after the first frame let come: the module starts once they are in.
            server.lift()
            if not page.wait(lambda: page.started(), f"{code}: once its fonts came, the module did not start", seconds=20):
                return
            # Each cut's family, by its faces there now: its whole font alone.
            faces = page.js(script("cut_faces"))
            check(faces and all(statuses == ["loaded"] for _, statuses in faces),
                  f"{code}: the faces of the first frame's cuts' families, once the whole fonts came: {faces}, "
                  "not one each")
            whole = page.js_async(script("text_pictures") + script("drawn"), shown)
            differ = [text for text in whole["pictures"] if whole["pictures"][text] != cut["pictures"].get(text)]
            check(not differ, f"{code}: the whole font draws {differ} otherwise than the first frame's cut did")


@group(devtools=True)
def page_first_frame_fonts(run):
    """A language's first frame in Chromium, written in a script other than Latin: the page waits
    for the cut of its font that holds the letters that frame draws, never for the whole font,
    which comes after it. At that first frame, with the whole font held back by the host, the
    greeting and the buttons' captions are drawn by the page's own fonts alone (none of the
    system's, which would hide a letter the cut lacks) and no letter is a missing-glyph box; once
    the whole font has come, it has taken the cut's place, and each of those texts is drawn to the
    same pixels, so that the cut shaped them (Arabic's joined letters, Devanagari's conjuncts) as
    the whole font does."""
    site = run.site
    cuts = first_frame_cuts(site)
    check(set(cuts) == not_latin(), f"the languages with a cut of their first frame's letters: {sorted(cuts)}, not "
          f"those written in a script other than Latin, {sorted(not_latin())}")
    for code in sorted(cuts):
        first_frame_in(site, code, cuts[code])
    if not failures:
        print(f"{', '.join(sorted(cuts))}: each first frame waited for its cut alone, drawn in the page's own fonts "
              "with no missing glyph, and to the same pixels by the whole font after it", flush=True)
