#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The web face's measures in headless Chromium, served from the loopback address as make web
serves it: navigation to the first frame that shows the greeting in its font (the browser's
first contentful paint, or the frame that first has the greeting if that comes later),
against a bare page with the same two buttons and two labels (bench/web_baseline); the same first frame on a
slow phone network (Chromium's emulation of slow 3G: 400 ms of latency, 400 kbit/s each way), the site sent as a
host sends its compressed copies, of the page in Chinese, Japanese, Hindi and Arabic against the Italian page's in
the same run, and of the English page, whose first frame waits on its language's file alone; the bytes of the
first load, as sent and as a host compressing with gzip would send them (of the Italian page, and of the page
that the address asks in Chinese, ?lingua=zh_CN, whose letters are the largest fonts); the bytes nginx sends
with the shipped configuration (hosting/nginx, its brotli line on where the module is installed) for a first
visit of each of those two pages, the service worker's copy of the version included, and for a return visit,
with the requests it makes; click-to-frame for the
step that
deals and draws the table, at 1920 x 1080 and device pixel ratio 2: the click's own work with
the style and layout of its frame, and the time to the next animation frame (which waits
for the display's next refresh as well); and its baseline, the bare page drawing the same 100
numbers and 100 pictographs on a canvas of the table's size at each click, and renaming a grid
of 100 cells over it; and the frames of the revealed symbol's motion at the same size, each
from its start to the end of its rendering, against the frames after it, at rest. Prints
"name value" lines.

Usage: web_bench.py SITE_DIR RUNS
"""
import functools
import gzip
import io
import http.server
import json
import os
import select
import socket
import statistics
import sys
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from harness import servers  # noqa: E402  (the web servers of hosting/, started with the shipped configurations)
from harness.chromium import ChromiumPage  # noqa: E402  (the browsers and the host, the same as the tests')
from harness.facts import GREETING, STEP_PRESS_INTERVAL, TEXTS, TEXTS_IN, unhashed  # noqa: E402
from harness.firefox import FirefoxPage  # noqa: E402
from harness.host import Server, serve_web  # noqa: E402
from harness.webkit import WebKitPage  # noqa: E402
from harness import snippets  # noqa: E402

# The pages' scripts the measures run, each in js/ beside this file.
script = snippets.beside(__file__)

# Injected before the page's own scripts: the frame that first has the greeting of the page's
# language (the address's ?lingua=, by its code; Italian without) in the page, in its own font
# (a web font hides its text until it has loaded; the stylesheet that names the font is there by
# the first frame, which it holds back until it has loaded).
GREETED = script("greeted").replace("@GREETINGS@", json.dumps({code: texts["greeting"] for code, texts in TEXTS_IN.items()}))

# The first frame of the greeting: the browser's first contentful paint (its presentation time)
# if the greeting was in it, else the frame that first had the greeting.
FIRST_FRAME = script("first_frame")

# A click on the step button at the benchmark's own pace, each a player's pace after the one
# before on the page's clock (one press, one step): the click's event carries a time the step
# presses' interval after the last one's, as the desktop's benchmark presses on a fake clock.
PRESS = script("press").replace("@INTERVAL@", str(round(STEP_PRESS_INTERVAL * 1000)))

# One click on the step button at the start of a turn, to the frame that shows the new table.
CLICK = script("click").replace("@DONE@", json.dumps(TEXTS["doneCaption"])).replace("@PRESS@", PRESS)


# Reveals, each played to from a new turn untimed (its table on the screen for 300 ms first, a
# quick player's pace), and the frames of its symbol's motion, each
# from the frame's start (its callbacks', the module's first) through its style, layout and
# paint to the task after it; then 60 frames at rest.
REVEAL = script("reveal").replace("@PRESS@", PRESS)


# The same wait for the next animation frame with no click at all: what the engine itself
# takes to give a frame (Chromium's headless mode gives one at once; Firefox and WebKitGTK at
# their frame rate), for the rows of the engines whose click-to-frame includes it.
IDLE_FRAME = script("idle_frame")


# The baseline's click: a canvas the size of the fitted table, at the device's pixels, and the
# same 200 texts drawn on it anew at every click, with a grid of 100 cells over it renamed, and
# the style and layout of that frame.
BARE_CLICK = script("bare_click")


# The page whose first load is measured besides the Italian: the one with the most letters to bring.
LARGEST = "zh_CN"
# The pages whose first frame is measured on a slow network against the Italian page's: those
# whose letters are drawn by fonts of their scripts' own, and English, whose first frame waits
# on its language's file alone (its letters are all the Italian page's own).
SLOW_LANGUAGES = ["zh_CN", "ja", "hi", "ar", "en"]
# Chromium's emulation of a slow phone network (Lighthouse's slow 3G): each request's answer
# 400 ms late, 400 kbit/s down and up, shared by the page's requests.
SLOW_3G = {"offline": False, "latency": 400, "downloadThroughput": 400 * 1000 / 8, "uploadThroughput": 400 * 1000 / 8}
UNTHROTTLED = {"offline": False, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1}


class Compressed(serve_web.Handler):
    """The site as a host sends it that serves the compressed copies beside its files (.br, else
    .gz, as the browser accepts them), as make web's server does otherwise."""

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        accepted = self.headers.get("Accept-Encoding", "")
        for encoding, ending in (("br", ".br"), ("gzip", ".gz")):
            if encoding in accepted and os.path.isfile(path + ending):
                with open(path + ending, "rb") as f:
                    data = f.read()
                self.send_response(200)
                self.send_header("Content-Type", self.guess_type(path))
                self.send_header("Content-Encoding", encoding)
                self.send_header("Content-Length", str(len(data)))
                self.end_headers()
                return io.BytesIO(data)
        return super().send_head()


class Quiet(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        pass  # a page left while its files were on their way


def first_loads(page, width, height, ratio, mobile):
    """Every load of the page from now on a first one (no browser cache, and no service worker's
    copy either), each marking its greeting's frame, in a window of that size and pixel ratio."""
    page.cdp("Page.addScriptToEvaluateOnNewDocument", {"source": GREETED})
    page.cdp("Network.enable")
    page.cdp("Network.setCacheDisabled", {"cacheDisabled": True})
    page.cdp("Network.setBypassServiceWorker", {"bypass": True})
    page.cdp("Emulation.setDeviceMetricsOverride", {"width": width, "height": height, "deviceScaleFactor": ratio,
                                                     "mobile": mobile})


def slow_first_frames(site, runs):
    """The first frame of each page on the slow network, a new first load each time (no cache,
    no service worker), the pages in turn: milliseconds by its language's code, and Italian's
    ("it")."""
    server = Quiet(("127.0.0.1", 0), functools.partial(Compressed, directory=site))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    origin = f"http://127.0.0.1:{server.server_address[1]}/"
    page = ChromiumPage(origin)
    times = {code: [] for code in ["it"] + SLOW_LANGUAGES}
    try:
        first_loads(page, 390, 844, 3, mobile=True)
        for run in range(1 + runs):  # the first, a warm-up
            for code in times:
                # The page before leaves with the network at full speed: the rest of its files,
                # still on their way, would share the slow one with the next page's.
                page.cdp("Network.emulateNetworkConditions", UNTHROTTLED)
                page.driver.get("about:blank")
                page.cdp("Network.emulateNetworkConditions", SLOW_3G)
                page.driver.get(origin + ("" if code == "it" else f"?lingua={code}"))
                page.wait(lambda: page.js("return window.greetedFrame !== undefined"), f"no greeting in {code}",
                          seconds=30)
                frame = page.driver.execute_async_script(FIRST_FRAME)
                if run:
                    times[code].append(frame)
    finally:
        page.quit()
        server.shutdown()
        server.server_close()
    return {code: statistics.median(values) for code, values in times.items()}


def first_visit_files(site, query=""):
    """The files a first visit fetches, as their paths in the site: every request a new browser
    on a new origin makes of the host for the page at the address (with ?lingua=, its language's
    files too), until the module has started and the service worker has kept the version's files."""
    server = Server(site)
    page = ChromiumPage(server.origin + "/")
    try:
        greeting = TEXTS_IN[query.split("=")[-1]]["greeting"] if query else GREETING
        page.open(url=server.origin + "/" + query, greeting=greeting)
        page.wait(lambda: page.js_async("const done = arguments[0]; navigator.serviceWorker.ready.then("
                                        "(r) => done(r.active && r.active.state === 'activated'))"),
                  "no service worker took the page", seconds=30)
        page.wait(lambda: not page.js("return document.getElementById('languages').hidden"), "no choice", seconds=20)
        asked = set(server.asked)
    finally:
        page.quit()
        server.close()
    files = {}
    for root, _, names in os.walk(site):
        for name in names:
            path = os.path.join(root, name)
            files["/" + unhashed(os.path.relpath(path, site))] = path
    files["/"] = files["/index.html"]
    return sorted({files[path] for path in asked if path in files})


def gzip_bytes(files):
    """The bytes of the files as a host compressing with gzip sends them (WOFF2 as it is:
    compressed already)."""
    return sum(os.path.getsize(f) if f.endswith(".woff2") else len(gzip.compress(open(f, "rb").read(), 9))
               for f in files)


def sent_bytes(page, url, greeting):
    """What the browser received for the page at the address until its greeting shows (no cache,
    no service worker)."""
    page.driver.get_log("performance")
    page.driver.get(url)
    page.wait(lambda: page.message() == greeting, "no greeting")
    events = [json.loads(e["message"])["message"] for e in page.driver.get_log("performance")]
    return sum(e["params"].get("encodedDataLength", 0) for e in events if e["method"] == "Network.loadingFinished")


class CountingProxy:
    """A TCP relay on a loopback port of its own in front of a host: every byte the host sends
    the browser, whichever of the page or its service worker asked, counted against the request
    it answers ([request line, status, bytes], in `answers`). The browser asks one request at a
    time on a connection (HTTP/1.1, no pipelining), so each answer follows its request."""

    def __init__(self, port):
        self.target = port
        self.listener = socket.create_server(("127.0.0.1", 0))
        self.port = self.listener.getsockname()[1]
        self.answers, self.lock = [], threading.Lock()
        threading.Thread(target=self.accept, daemon=True).start()

    def accept(self):
        while True:
            try:
                client, _ = self.listener.accept()
            except OSError:
                return
            threading.Thread(target=self.relay, args=(client,), daemon=True).start()

    def relay(self, client):
        host, current = socket.create_connection(("127.0.0.1", self.target)), None
        try:
            while True:
                ready, _, _ = select.select([client, host], [], [], 60)
                for end in ready or [None]:
                    data = end.recv(65536) if end else b""
                    if not data:
                        return
                    (host if end is client else client).sendall(data)
                    if end is client:
                        for line in data.split(b"\r\n"):
                            if line.split(b" ")[0] in (b"GET", b"HEAD"):
                                current = [line.decode("latin-1"), None, 0]
                                with self.lock:
                                    self.answers.append(current)
                    elif current is not None:
                        if current[1] is None:
                            current[1] = int(data.split(b" ", 2)[1])
                        current[2] += len(data)
        except OSError:
            pass
        finally:
            client.close()
            host.close()

    def taken(self):
        with self.lock:
            answers, self.answers = self.answers, []
        return answers

    def close(self):
        self.listener.close()


def nginx_visits(site, query=""):
    """A first visit and a return visit of the page at the address, in a new browser, through
    nginx with the shipped configuration (as the hosting tests start it, its brotli line on
    where the module is there): the host's answers to each, as CountingProxy counts them. The
    first visit lasts until the module has started, the choice of language is shown and the
    service worker has kept the version; the return one until the module has started again."""
    try:
        server = servers.Nginx(site, brotli=True)
    except servers.Skip:
        server = servers.Nginx(site)
    server.start()
    relay = CountingProxy(int(server.forms()[0][0].rsplit(":", 1)[1]))
    url = f"http://127.0.0.1:{relay.port}/{query}"
    page = ChromiumPage(url)
    visits = []
    try:
        page.driver.get(url)
        page.wait(lambda: page.started() and not page.js("return document.getElementById('languages').hidden"),
                  "no module or no choice of language", seconds=30)
        page.wait(lambda: page.js_async("const done = arguments[0]; navigator.serviceWorker.ready.then("
                                        "(r) => done(r.active && r.active.state === 'activated'))"),
                  "no service worker took the page", seconds=30)
        time.sleep(1)  # nothing more on its way
        visits.append(relay.taken())
        page.driver.get("about:blank")
        page.driver.get(url)
        page.wait(page.started, "the return visit did not start", seconds=30)
        time.sleep(1)
        visits.append(relay.taken())
    finally:
        page.quit()
        relay.close()
        server.close()
    return visits


def first_frame(page, url):
    page.driver.get("about:blank")
    page.driver.get(url)
    page.wait(lambda: page.js("return window.greetedFrame !== undefined"), "no greeting", seconds=20)
    return page.driver.execute_async_script(FIRST_FRAME)


def other_engine(kind, site, baseline, runs):
    """First frame against the bare page, and click-to-frame, in Firefox or WebKitGTK: their
    drivers inject no script before a page's own, so the server puts the greeting's watch in
    front of each page; and every load is a first one (no cache, no service worker)."""
    first = "delete Navigator.prototype.serviceWorker;" + GREETED
    servers = [Server(site), Server(baseline)]
    for server in servers:
        server.page_script, server.no_store = first, True
    urls = [server.origin + "/" for server in servers]
    page = kind(urls[0])
    rows = {}
    try:
        page.size(1280, 800, 1)
        ours, bare = [], []
        for run in range(3 + runs):
            for url, times in ((urls[0], ours), (urls[1], bare)):
                page.navigate("about:blank")
                page.navigate(url)
                page.wait(lambda: page.js("return window.greetedFrame !== undefined"), "no greeting", seconds=20)
                if run >= 3:
                    times.append(page.js_async(FIRST_FRAME))
        rows["first_frame"], rows["first_frame_baseline"] = statistics.median(ours), statistics.median(bare)
        # Click-to-frame at 1920x1080 x2 where the engine takes that ratio, else at x1.
        ratio = 2 if page.size(1920, 1080, 2) else 1
        if page.open(1920, 1080, ratio):
            frames, work = page.js_async(CLICK, 200)
            idle = page.js_async(IDLE_FRAME, 200)
            page.navigate(urls[1])
            bare_work = page.js_async(BARE_CLICK, 200)[20:]
            rows["click_frame_median"] = statistics.median(frames[20:])
            rows["click_work_median"] = statistics.median(work[20:])
            rows["idle_frame_median"] = statistics.median(idle[20:])
            rows["click_baseline_median"] = statistics.median(bare_work)
            rows["click_ratio"] = ratio
    finally:
        page.quit()
        for server in servers:
            server.close()
    return rows


def main():
    site, runs = sys.argv[1], int(sys.argv[2])
    baseline = os.path.join(os.path.dirname(__file__), "web_baseline")
    servers = [Server(site), Server(baseline)]
    urls = [server.origin + "/" for server in servers]
    page = ChromiumPage(urls[0])
    try:
        first_loads(page, 1280, 800, 1, mobile=False)
        ours, bare = [], []
        for _ in range(3):
            first_frame(page, urls[0]), first_frame(page, urls[1])
        for _ in range(runs):
            ours.append(first_frame(page, urls[0]))
            bare.append(first_frame(page, urls[1]))
        sent = sent_bytes(page, urls[0], GREETING)
        sent_largest = sent_bytes(page, f"{urls[0]}?lingua={LARGEST}", TEXTS_IN[LARGEST]["greeting"])
        page.open(1920, 1080, 2)
        frames, work = page.driver.execute_async_script(CLICK, 200)
        frames, work = frames[20:], work[20:]
        # A player reads the greeting first: by then the page's own start-up work in the
        # background (its service worker's install, the optimising compiles) is done.
        page.open(1920, 1080, 2)
        time.sleep(2)
        page.driver.set_script_timeout(120)
        reveal_moving, reveal_resting = page.driver.execute_async_script(REVEAL, 20)
        # A phone and a tablet upright, with touch: the symbol as large as the table's box.
        compact = {}
        for width, height, ratio in [(390, 844, 3), (820, 1180, 2)]:
            page.open(width, height, ratio, mobile=True)
            time.sleep(1)
            compact[f"{width}x{height}x{ratio}"] = page.driver.execute_async_script(REVEAL, 10)[0]
        page.driver.get(urls[1])
        bare_work = page.driver.execute_async_script(BARE_CLICK, 200)[20:]
    finally:
        page.quit()
        for server in servers:
            server.close()
    # What a first visit fetches (the module compiled to JavaScript is only a browser's without
    # WebAssembly; another language's files only that language's page's).
    compressed = gzip_bytes(first_visit_files(site))
    compressed_largest = gzip_bytes(first_visit_files(site, f"?lingua={LARGEST}"))
    # As nginx sends them with the shipped configuration: a first visit of each page, and a return.
    through_nginx = {"it": nginx_visits(site), LARGEST: nginx_visits(site, f"?lingua={LARGEST}")}
    # The slow network's: fewer loads, each some seconds, the emulated network the same each time.
    slow = slow_first_frames(site, max(3, runs // 3))
    print(f"web_first_frame {statistics.median(ours):.1f}")
    print(f"web_first_frame_baseline {statistics.median(bare):.1f}")
    print(f"web_bytes_sent {sent}")
    print(f"web_bytes_gzip {compressed}")
    print(f"web_bytes_sent_{LARGEST} {sent_largest}")
    print(f"web_bytes_gzip_{LARGEST} {compressed_largest}")
    for code, (first, back) in through_nginx.items():
        print(f"web_nginx_first_bytes_{code} {sum(size for _, _, size in first)}")
        print(f"web_nginx_first_requests_{code} {len(first)}")
        print(f"web_nginx_return_bytes_{code} {sum(size for _, _, size in back)}")
        print(f"web_nginx_return_requests_{code} {len(back)}")
        # The return visit's files sent whole (none but a changed one: a 304 sends headers alone).
        print(f"web_nginx_return_files_{code} {sum(status != 304 for _, status, _ in back)}")
        print(f"web_nginx_return_asked_{code} {','.join(line.split()[1] for line, _, _ in back) or '-'}")
    for code, frame in slow.items():
        print(f"web_slow_first_frame_{code} {frame:.1f}")
    print(f"web_click_work_median {statistics.median(work):.3f}")
    print(f"web_click_work_p99 {sorted(work)[int(0.99 * (len(work) - 1))]:.3f}")
    print(f"web_click_frame_median {statistics.median(frames):.3f}")
    print(f"web_click_baseline_median {statistics.median(bare_work):.3f}")
    print(f"web_reveal_frame_median {statistics.median(reveal_moving):.3f}")
    print(f"web_reveal_frame_p99 {sorted(reveal_moving)[int(0.99 * (len(reveal_moving) - 1))]:.3f}")
    print(f"web_reveal_frame_max {max(reveal_moving):.3f}")
    print(f"web_reveal_rest_frame_median {statistics.median(reveal_resting):.3f}")
    for screen, moving in compact.items():
        print(f"web_reveal_frame_median_{screen} {statistics.median(moving):.3f}")
        print(f"web_reveal_frame_p99_{screen} {sorted(moving)[int(0.99 * (len(moving) - 1))]:.3f}")
    for name, kind in (("firefox", FirefoxPage), ("webkit", WebKitPage)):
        if kind.available():
            for row, value in other_engine(kind, site, baseline, runs).items():
                print(f"web_{name}_{row} {value:.3f}")


if __name__ == "__main__":
    main()
