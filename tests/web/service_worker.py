# SPDX-License-Identifier: GPL-3.0-or-later
"""The service worker and updates: a second version put on the host while a page is open; the
paths real hosts take (a redirect of index.html, other pages of the host, a stored file
garbled or refilled with a bad answer, an update on a slow host); another language's files
kept once its page has had them; and a first visit during a deploy."""
import hashlib
import os
import shutil
import subprocess
import sys
import tempfile
import threading

from groups import group
from harness import snippets
from harness.checking import check, failures
from harness.facts import TEXTS, TEXTS_IN, TOP, site_facts, unhashed
from harness.host import Server
from harness.page import WINDOW
from playing import (MODULE, NO_CONNECTION, NOT_SERVED, SLOW, STEPS, SYMBOLS, controlled, multiples_alike, page_up,
                     play_to_reveal, says_it_cannot)

script = snippets.beside(__file__)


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
    finish = os.path.join(TOP, "web", "finish_site.py")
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
    return page.js_async(script("kept_font"), version, SYMBOLS_HASHED, site_facts.VERSION_PARAMETER)


@group()
def updates(run):
    """A new version put on the host while a page is open, mid-turn: that page goes on with
    the files it started with, a table drawn the same; the next load has the new version;
    offline, that last whole version plays."""
    make_page, site, finish_arguments = run.make_page, run.site, run.finish_arguments
    with (tempfile.TemporaryDirectory(prefix="zorbelio-second-version-", ignore_cleanup_errors=True) as work,
          Server(site) as server, make_page(server.origin + "/") as page):
        e = page.engine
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
        page.wait(lambda: page.js_async(script("versions_after_update")) >= 2,
                  f"{e}: the new version's service worker did not come", seconds=30)
        page.wait(lambda: page.js_async(script("new_worker_active")),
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
    if not failures:
        print(f"{e}: a new version while a page was open: that page kept its own files; the next load "
              "had the new one; offline it played whole", flush=True)


def is_zorbelio(page):
    return page.js("return !!document.getElementById('frmMain')")


@group()
def service_worker(run):
    """The service worker on the paths that real hosts take: a host that redirects index.html
    to /; other pages of the host, slow or missing, left to the host; a stored file that is not
    whole, or refilled once with a bad answer; a returning visitor on a slow host who reloads
    while a new version installs. Offline, a whole version plays each time."""
    make_page, site, finish_arguments = run.make_page, run.site, run.finish_arguments
    with tempfile.TemporaryDirectory(prefix="zorbelio-sw-", ignore_cleanup_errors=True) as work, Server(site) as server:
        server.no_store = True  # nothing in the browser's own cache: the service worker's copy or the host's
        with make_page(server.origin + "/") as page:
            e = page.engine
            server.fault("/index.html", "redirect", "/")
            page.open()
            controlled(page)
            page.navigate(server.origin + "/index.html")
            page.wait(lambda: page.started(), f"{e}: a host that redirects index.html: no page at /index.html")
            # A stored copy not whole: dropped, and the host's taken in its place.
            page.js_async(script("kept_module"), "garble")
            page.open()
            play_to_reveal(page, "after a stored file was garbled")
            wasm_size = os.path.getsize(next(os.path.join(site, n) for n in os.listdir(site)
                                             if unhashed(n) == "zorbelio.wasm"))
            page.wait(lambda: page.js_async(script("kept_module"), "size") == wasm_size,
                      f"{e}: the garbled copy was not mended")
            # A stored copy gone, and the host's answer bad once: said so; mended once the host is.
            page.js_async(script("kept_module"), "drop")
            server.fault(MODULE, "html")
            page.navigate(page.url)
            page_up(page, e)
            page.click("Command2")
            says_it_cannot(page, NOT_SERVED, f"{e} (a stored file refilled with HTML)")
            server.lift(MODULE)
            page.wait(lambda: page.started() and page.message() == STEPS[0],
                      f"{e}: once the host gave the file, the kept press gave {page.message()!r}", seconds=20)
            page.wait(lambda: page.js_async(script("kept_module"), "size") == wasm_size,
                      f"{e}: the refilled copy is not the whole file")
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
            page.js_async(script("worker_updated"))
            page.wait(lambda: page.js_async("const done = arguments[0]; navigator.serviceWorker.getRegistration()"
                                            ".then(r => done(!!r.installing))"), f"{e}: the new version did not install")
            server.fault("/", "stall")  # a slow host: the kept page shows, after its wait
            page.navigate(page.url)
            page.wait(lambda: page.started(), f"{e}: a slow host gave no page", seconds=20)
            server.lift()
            page.wait(lambda: page.js_async(script("worker_took_over")),
                      f"{e}: the new version's service worker did not take over", seconds=30)
            server.close()
            for where in ["/", "/index.html"]:
                page.navigate(server.origin + where)
                page.wait(lambda: page.started(), f"{e}: offline, after an update on a slow host, no page at {where}")
            play_to_reveal(page, "offline, after an update on a slow host")
    print(f"{e}: a redirecting host, other pages left to the host, stored files checked and mended, an update "
          "on a slow host: offline a whole version plays", flush=True)


@group()
def service_worker_languages(run):
    """Another language's files (its texts, its letters' fonts) are kept by the service worker
    once its page has had them, not at install; checked first: a file the host gives changed (another
    language's texts) or garbled is neither shown nor kept, the page says so in Italian, as it is,
    and is in that language once the host gives the file whole; one that cannot come at all,
    the same; offline, a language visited before plays from its kept files."""
    make_page, site = run.make_page, run.site
    with tempfile.TemporaryDirectory(prefix="zorbelio-languages-", ignore_cleanup_errors=True) as work, \
            Server(site) as server:
        server.no_store = True  # nothing in the browser's own cache: the service worker's copy or the host's
        with make_page(server.origin + "/") as page:
            e = page.engine

            def kept(code):
                paths = page.js_async(script("kept_paths")) or []
                return {unhashed(path) for path in paths if path.startswith(f"/lang/{code}.") or
                        unhashed(path).endswith(f"-{code}.woff2")}

            def in_language(code):
                texts = TEXTS_IN[code]
                return page.started() and page.message() == texts["greeting"] and \
                    page.js("return document.documentElement.lang") == texts["tag"]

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
            page.wait(lambda: kept("ru") and "/lang/ru.json" in kept("ru"),
                      f"{e}: Russian's files were not kept: {kept('ru')}")
            cases = [("de", lambda: setattr(server, "site", changed), lambda: setattr(server, "site", site), NOT_SERVED),
                     ("ko", lambda: server.fault("/lang/ko.json", "garbage"), server.lift, NOT_SERVED),
                     ("zh_CN", lambda: server.fault("/lang/zh_CN.json", "refuse"), server.lift, (SLOW, NO_CONNECTION))]
            for code, spoil, mend, line in cases:
                how = "changed" if code == "de" else "garbled" if code == "ko" else "not given"
                what = f"{e} (?lingua={code}, its texts {how})"
                spoil()
                page.navigate(f"{page.url}?lingua={code}")
                if says_it_cannot(page, line, what):
                    seen = page.js("return [document.documentElement.lang, document.documentElement.classList.contains("
                                   "'translating'), document.title]")
                    check(seen == ["it", False, TEXTS["title"]], f"{what}: the page is not shown in Italian: {seen}")
                    check("/lang/{code}.json".format(code=code) not in kept(code), f"{what}: the bad file was kept")
                    # The service worker itself serves no file that is not the one it must be.
                    status = page.js_async(script("texts_status"), version_of(page))
                    check(status != 200, f"{what}: the service worker served the bad file ({status})")
                mend()
                page.wait(lambda: in_language(code), f"{what}: once the host gave it whole, the page shows "
                          f"{page.message()!r}, not its greeting", seconds=30)
                page.wait(lambda: f"/lang/{code}.json" in kept(code), f"{what}: the whole file was not kept")
            server.close()
            page.open(url=f"{page.url}?lingua=ru", greeting=TEXTS_IN["ru"]["greeting"])
            page.click_step()
            check(page.message() == TEXTS_IN["ru"]["steps"][0], f"{e}: offline in Russian, step 1 shows {page.message()!r}")
    print(f"{e}: other languages' files kept once used; changed, garbled or not given, refused and said so in Italian, "
          "then in the language once whole; offline in a language visited before", flush=True)


@group()
def deploy(run):
    """A first visit while a new version goes onto a host that ignores ?v=: the old page comes,
    then the new version's files, the old ones gone. The page never runs a file of another
    version; it loads the new version once, the press made meanwhile carried over."""
    site = run.site
    with tempfile.TemporaryDirectory(prefix="zorbelio-deploy-", ignore_cleanup_errors=True) as work:
        new_site = second_version(site, run.finish_arguments, work)
        with Server(new_site) as server:
            server.page_once = site
            server.fault(SYMBOLS, "stall")  # the old page's font held back until it has been pressed
            with run.make_page(server.origin + "/") as page:
                e = f"{page.engine} (during a deploy)"
                page.size(*WINDOW, 1)
                page.navigate(page.url)
                page_up(page, e)
                page.click("Command2")
                server.lift()  # the old font: not found, gone with its version
                page.wait(lambda: address(page) == NEW_ADDRESS and page.started() and page.message() == STEPS[0],
                          f"{e}: the page did not go on to the new version with its press: {page.message()!r}",
                          seconds=20)
                multiples_alike(page, e)
    print(f"{page.engine}: a first visit during a deploy: the new version, once, with the press", flush=True)
