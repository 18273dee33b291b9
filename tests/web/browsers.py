# SPDX-License-Identifier: GPL-3.0-or-later
"""The page in three browser engines, each behind one small interface that the checks use:
Blink (Debian's Chromium, through chromedriver and its DevTools protocol), Gecko (Debian's
Firefox ESR, through WebDriver BiDi, its own protocol, with no driver in between) and WebKit
(Debian's WebKitGTK, through WebKitWebDriver, in an X server of its own).

Each Page opens the site at a window size and pixel ratio, runs a script in it, clicks and
presses keys as a user does (real input events, not synthetic DOM ones), and tells what the
engine lets a test know: console errors, the network taken away. What an engine cannot do,
its method says by returning None.

Also the test server: the built site (or another one, switched while pages are open), with a
table of faults that a host or a network may give any path, set and lifted on demand, and
every request it had.
"""
import collections
import http.server
import importlib.machinery
import importlib.util
import json
import os
import queue
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request
import base64

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "web"))
import site_facts  # noqa: E402  (the site's shared facts, as its finisher writes them)

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"
FIREFOX = "/usr/bin/firefox-esr"
WEBKIT_DRIVER = "/usr/bin/WebKitWebDriver"
MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"

# Every text of the page in every language, as the core has them: the page's writer puts them
# in texts.json, by language code, which the build names in ZORBELIO_TEXTS. Without it (the
# build's list of the groups, made before the page) every text is empty, and a check that needs
# one says so (texts_ready()). TEXTS are the Italian, the page's own.
TEXTS_FILE = os.environ.get("ZORBELIO_TEXTS", "")


def _texts():
    if not os.path.exists(TEXTS_FILE):
        return {"it": collections.defaultdict(str, steps=[""] * 4, stepsSpoken=[""] * 4, symbolNames=[])}
    with open(TEXTS_FILE, encoding="utf-8") as f:
        return json.load(f)


TEXTS_IN = _texts()
TEXTS = TEXTS_IN["it"]
GREETING = TEXTS["greeting"]


def texts_ready():
    """The page's texts and the core's facts are there to check against; else says where they
    were looked for."""
    return (check(os.path.exists(TEXTS_FILE), f"no texts of the page at {TEXTS_FILE!r} (ZORBELIO_TEXTS; the web build writes it)")
            and check(os.path.exists(FACTS_FILE), f"no facts of the core at {FACTS_FILE!r} (ZORBELIO_FACTS; every build writes it)"))



# The core's facts (its languages, its keys' rules), as every build writes them (facts/core.json),
# which the build names in ZORBELIO_FACTS. Without them (the build's list of the groups, made
# before the core) they are empty, and texts_ready() says so.
FACTS_FILE = os.environ.get("ZORBELIO_FACTS", "")


def _facts():
    if not os.path.exists(FACTS_FILE):
        return {"languages": [], "stepPressInterval": 0}
    with open(FACTS_FILE, encoding="utf-8") as f:
        return json.load(f)


FACTS = _facts()


def _step_press_interval():
    """One press, one step: the page ignores a press of PROVACI that comes less than this many
    seconds after the press that changed the step (the core's stepPressInterval)."""
    return FACTS["stepPressInterval"] / 1000


def _right_to_left():
    """The codes of the languages written right to left."""
    return {language["code"] for language in FACTS["languages"] if language["rightToLeft"]}


RIGHT_TO_LEFT = _right_to_left()
STEP_PRESS_INTERVAL = _step_press_interval()
# A player's pace: the interval, and a little more for a browser's coarsened event times.
PRESS_PACE = STEP_PRESS_INTERVAL + 0.03

# The keys as WebDriver names them.
ENTER, SPACE, TAB, SHIFT = "\ue007", " ", "\ue004", "\ue008"
LEFT, UP, RIGHT, DOWN, HOME, END = "\ue012", "\ue013", "\ue014", "\ue015", "\ue011", "\ue010"

failures = []


class SetUpFailed(Exception):
    """A check could not set up its case (a window that does not take its size, a page that
    does not start): the check cannot go on, and fails, saying what it expected and saw."""


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL: " + what, flush=True)
    return condition


def _serve_web():
    """scripts/serve-web as a module: the tests serve the site as make web does."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "serve-web")
    loader = importlib.machinery.SourceFileLoader("serve_web", path)
    module = importlib.util.module_from_spec(importlib.util.spec_from_loader("serve_web", loader))
    loader.exec_module(module)
    return module


serve_web = _serve_web()


# What a hostile host or a bad network does to a request, as Server.fault sets it for a path.
FAULTS = {
    "stall": "the connection accepted and never answered (until lifted: then served)",
    "trickle": "the file at N bytes a second",
    "cut": "the connection closed after N bytes of the file",
    "garbage": "200 with bytes that are not the file, as long as it",
    "html": "200 with an HTML page (a captive portal, a single-page app's fallback)",
    "404": "not found",
    "500": "a server error",
    "redirect": "301 to another path (N, or the site's /)",
    "type": "the file with a wrong type (text/plain)",
    "refuse": "the connection closed at once",
    "offline": "the connection closed at once, as a network gone closes it (the browser told so by its test)",
    "unparsable": "a script this browser cannot parse, with the right type",
}
# A fetched file's name carries its content's hash (zorbelio.1a2b3c4d.wasm): the tests name
# it without (zorbelio.wasm), by the site's own rule.
unhashed = site_facts.unhashed


PORTAL = b"<!doctype html><html><head><title>Accedi</title></head><body><p>Accedi alla rete.</p></body></html>"


class Server:
    """The site on the loopback address, as scripts/serve-web serves it, with what a test
    needs of a host and a network: `site` switched to another folder at any time; a table of
    faults by the end of a path (FAULTS), each set and lifted while pages are open; and the
    paths asked for."""

    def __init__(self, site):
        self.site, self.faults, self.lifted = site, {}, threading.Condition()
        self.asked = []
        self.no_store = False  # every answer a first load's: nothing kept by the browser's cache
        self.page_script = None  # run before the page's own, as a browser's setting would be
        self.page_once = None  # a folder whose index.html the next page request gets (a deploy under way)
        owner = self

        class Handler(serve_web.Handler):
            def translate_path(self, path):
                self.directory = owner.site  # the site as it is now, for every request of a connection
                return super().translate_path(path)

            def file_bytes(self, path):
                with open(self.translate_path(path), "rb") as f:
                    return f.read()

            def send_bytes(self, data, kind, status=200, rate=None, cut=None):
                self.send_response(status)
                self.send_header("Content-Type", kind)
                self.send_header("Content-Length", str(len(data)))
                self.end_headers()
                if self.command == "HEAD":
                    return
                if cut is not None:
                    self.wfile.write(data[:cut])
                    self.wfile.flush()
                    self.close_connection = True
                    self.connection.shutdown(socket.SHUT_RDWR)
                    return
                if rate is None:
                    self.wfile.write(data)
                    return
                for at in range(0, len(data), max(rate // 10, 1)):
                    self.wfile.write(data[at:at + max(rate // 10, 1)])
                    self.wfile.flush()
                    time.sleep(0.1)

            def answered(self):
                """Answered with the path's fault; False: to be served."""
                path = unhashed(self.path.split("?")[0])
                owner.asked.append(path)
                fault = owner.fault_of(path)
                if fault is None:
                    return False
                if fault[0] == "stall":
                    # Until lifted, or another fault is set in its place.
                    with owner.lifted:
                        owner.lifted.wait_for(lambda: owner.fault_of(path) != fault, timeout=120)
                    fault = owner.fault_of(path)
                    if fault is None:
                        return False
                kind, n = fault
                if kind in ("refuse", "offline"):
                    self.close_connection = True
                    self.connection.shutdown(socket.SHUT_RDWR)
                elif kind in ("404", "500"):
                    self.send_error(int(kind))
                elif kind == "html":
                    self.send_bytes(PORTAL, "text/html; charset=utf-8")
                elif kind == "redirect":
                    self.send_response(301)
                    self.send_header("Location", n or "/")
                    self.send_header("Content-Length", "0")
                    self.end_headers()
                elif kind == "unparsable":
                    self.send_bytes(b"var Module = {} }{;", "text/javascript")
                else:
                    data = self.file_bytes(self.path.split("?")[0])
                    kind_of = self.guess_type(path)
                    if kind == "garbage":
                        self.send_bytes(bytes((i * 7 + 13) % 256 for i in range(len(data))), kind_of)
                    elif kind == "trickle":
                        self.send_bytes(data, kind_of, rate=n)
                    elif kind == "cut":
                        self.send_bytes(data, kind_of, cut=n)
                    elif kind == "type":
                        self.send_bytes(data, "text/plain")
                return True

            def end_headers(self):
                if owner.no_store:
                    self.send_header("Cache-Control", "no-store")
                super().end_headers()

            def do_HEAD(self):
                if not self.answered():
                    super().do_HEAD()

            def do_GET(self):
                if self.answered():
                    return
                path = self.path.split("?")[0]
                if owner.page_once and path in ("/", "/index.html"):
                    folder, owner.page_once = owner.page_once, None
                    with open(os.path.join(folder, "index.html"), "rb") as f:
                        self.send_bytes(f.read(), "text/html; charset=utf-8")
                    return
                if owner.page_script and path in ("/", "/index.html"):
                    with open(os.path.join(owner.site, "index.html"), encoding="utf-8") as f:
                        page = f.read().replace("<head>", f"<head><script>{owner.page_script}</script>", 1)
                    self.send_bytes(page.encode("utf-8"), "text/html; charset=utf-8")
                    return
                super().do_GET()

        class Quiet(http.server.ThreadingHTTPServer):
            daemon_threads = True

            def handle_error(self, request, client_address):
                pass  # a browser that goes away mid-answer (a page left, a connection refused)

        self.server = Quiet(("127.0.0.1", 0), Handler)
        self.origin = f"http://127.0.0.1:{self.server.server_address[1]}"
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def fault_of(self, path):
        return next((fault for end, fault in self.faults.items() if path.endswith(end)), None)

    def fault(self, end, kind, n=None):
        """Every request for a path that ends so gets the fault from now on."""
        assert kind in FAULTS, kind
        with self.lifted:
            self.faults[end] = (kind, n)
            self.lifted.notify_all()

    def lift(self, end=None):
        """The path's fault lifted, or every one: a stalled request is served now."""
        with self.lifted:
            if end is None:
                self.faults.clear()
            else:
                self.faults.pop(end, None)
            self.lifted.notify_all()

    def close(self):
        self.lift()
        self.server.shutdown()
        self.server.server_close()


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def key_presses(keys):
    """WebDriver's key actions for each key pressed and released in turn (SHIFT + key: held)."""
    steps = []
    for key in keys:
        held = [SHIFT] if key.startswith(SHIFT) else []
        key = key[len(held):]
        steps += [{"type": "keyDown", "value": k} for k in held + [key]]
        steps += [{"type": "keyUp", "value": k} for k in [key] + held]
    return steps


class Xvfb:
    """An X server of the test's own, on a display it picks itself."""

    def __init__(self, size="1920x1200"):
        read, write = os.pipe()
        self.process = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-noreset", "-screen", "0", f"{size}x24",
                                         "-nolisten", "tcp"], pass_fds=[write],
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as f:
            self.display = ":" + f.readline().strip()

    def close(self):
        self.process.terminate()
        self.process.wait()


# A screenshot's pixels read in the page: the box of the pixels of a colour inside a box.
INK = """
    const [shot, box, colour, tolerance, done] = arguments;
    // From the bytes, not an address: the page's Content-Security-Policy loads no data: image.
    const bytes = Uint8Array.from(atob(shot), (c) => c.charCodeAt(0));
    createImageBitmap(new Blob([bytes], {type: 'image/png'})).then((image) => { try {
        const ratio = image.width / innerWidth, canvas = document.createElement('canvas');
        canvas.width = image.width;
        canvas.height = image.height;
        const context = canvas.getContext('2d');
        context.drawImage(image, 0, 0);
        const x0 = Math.max(0, Math.floor(box[0] * ratio)), y0 = Math.max(0, Math.floor(box[1] * ratio));
        const x1 = Math.min(canvas.width, Math.ceil((box[0] + box[2]) * ratio));
        const y1 = Math.min(canvas.height, Math.ceil((box[1] + box[3]) * ratio));
        const data = context.getImageData(x0, y0, x1 - x0, y1 - y0).data, w = x1 - x0;
        let left = Infinity, top = Infinity, right = -1, bottom = -1;
        for (let i = 0; i < data.length; i += 4) {
            if (Math.abs(data[i] - colour[0]) > tolerance || Math.abs(data[i + 1] - colour[1]) > tolerance ||
                Math.abs(data[i + 2] - colour[2]) > tolerance) continue;
            const x = (i >> 2) % w, y = Math.floor((i >> 2) / w);
            left = Math.min(left, x); right = Math.max(right, x); top = Math.min(top, y); bottom = Math.max(bottom, y);
        }
        done(right < 0 ? null : [(x0 + left) / ratio, (y0 + top) / ratio, (x0 + right + 1) / ratio, (y0 + bottom + 1) / ratio]);
    } catch (e) { done('cannot read the screenshot: ' + e); } }, (e) => done('cannot read the screenshot: ' + e));"""


class Page:
    """One engine's page: what every check asks of it. Scripts are function bodies, given
    `arguments` as a WebDriver script is."""
    engine = ""
    touch = False  # phone metrics and touch emulated
    keys_press_buttons = True  # a key sent to a focused button presses it, as a real key does
    # Tab sent after a click counts as the keyboard's for :focus-visible, as a real Tab does.
    tab_shows_focus = True

    def __init__(self, url):
        self.url = url
        self.stepped = float("-inf")  # when the step button was last pressed or its step seen (time.monotonic())

    # What an engine does its own way.
    @classmethod
    def asking_less_motion(cls, url):
        """A new page whose browser asks for less motion (prefers-reduced-motion: reduce), as
        the system's setting makes it."""
        raise NotImplementedError

    def navigate(self, url):
        raise NotImplementedError

    def js(self, script, *args):
        raise NotImplementedError

    def js_async(self, script, *args):
        """A script that ends by calling its last argument with the result."""
        raise NotImplementedError

    def resize(self, width, height, ratio):
        """Asks for the page's viewport in CSS pixels, at a device pixel ratio; False if the
        engine cannot take that ratio (the one case a check may pass over)."""
        raise NotImplementedError

    def size(self, width, height, ratio, **options):
        """The page's viewport in CSS pixels, at a device pixel ratio, once the page has it;
        False if the engine cannot take it. A size asked for and not taken fails the set-up.
        (On another page than the site's, such as a blank one before the first navigation,
        open() checks it once the site is there.)"""
        if not self.resize(width, height, ratio, **options):
            return False
        if self.js("return !document.getElementById('frmMain')"):
            return True
        self.settled(width, height, ratio)
        return True

    def viewport(self):
        return self.js("return [innerWidth, innerHeight, devicePixelRatio]")

    def settled(self, width, height, ratio, seconds=15):
        if not self.until(lambda: self.viewport() == [width, height, ratio], seconds):
            raise SetUpFailed(f"{self.engine}: the window did not take {width}x{height} at ratio {ratio} in "
                              f"{seconds} s: it is {self.viewport()}")

    def click(self, element):
        """A click on an element; on the step button, at a player's pace (paced())."""
        step = element == "Command2"
        if step:
            self.paced()
        self.pointer_click(element)
        if step:
            self.step_seen()  # its step may not show yet (kept while the page loads), but it was pressed

    def pointer_click(self, element):
        """A click on an element, as the engine's driver makes it."""
        raise NotImplementedError

    def keys(self, *keys):
        """Presses and releases each key in turn, into the focused element (SHIFT + key: held)."""
        raise NotImplementedError

    def hold(self, key, repeats):
        """The key held down, with its repeats, then released; False if the engine cannot repeat."""
        return False

    def actions(self, actions):
        """WebDriver's input actions (sources of pointer and key actions, with their pauses)."""
        raise NotImplementedError

    def double_tap(self, element, gap):
        """Two taps on an element `gap` seconds apart, as a finger makes them; False if the engine emulates no touch."""
        return False

    def offline(self, off):
        """The network taken away or given back (the `offline` and `online` events); False if the engine cannot."""
        return False

    def errors(self):
        """The console's errors since the last call; None if the engine cannot tell."""
        return None

    def quit(self):
        pass

    # What every engine does alike.
    def until(self, condition, seconds=10):
        """Whether the condition came true within the time."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if condition():
                return True
            time.sleep(0.02)
        return False

    def wait(self, condition, what, seconds=10):
        """The condition come true within the time, or else a failure: `what`."""
        return self.until(condition, seconds) or check(False, what)

    def open(self, width=1280, height=800, ratio=1, url=None, greeting=GREETING, **options):
        """The site at a size, started, showing `greeting` (the Italian's, unless the address asks
        for another language): False if the engine cannot take the size; a page that does not
        come, or not at that size, fails the set-up."""
        if not self.size(width, height, ratio, **options):
            return False
        self.navigate(url or self.url)
        if not self.until(lambda: self.message() == greeting and self.started(), 30):
            raise SetUpFailed(f"{self.engine}: no greeting from the module at {width}x{height}, ratio {ratio} "
                              f"in 30 s; the page: {self.describe()}")
        self.settled(width, height, ratio)
        return True

    def describe(self):
        """What the page shows and says, for a failure's report."""
        try:
            return self.js("""
                const text = (id) => { const e = document.getElementById(id); return e ? e.textContent : null; };
                const main = document.getElementById('frmMain');
                return {url: location.href, shown: text('messageShown'), spoken: text('messageSpoken'),
                        busy: main ? main.hasAttribute('aria-busy') : null, caption: text('Command2'),
                        takenOver: typeof window.zorbelioTakeOver === 'undefined'};""")
        except Exception as error:  # pylint: disable=broad-except  # a page that does not answer
            return f"(no answer: {error})"

    def started(self):
        """The module has taken the page over (not yet while the page goes between two documents,
        where neither has the page's element)."""
        return self.js("const page = document.getElementById('frmMain'); return !!page && !page.hasAttribute('aria-busy') && "
                       "typeof window.zorbelioTakeOver === 'undefined'")

    def message(self):
        return self.js("const m = document.getElementById('messageShown'); return m ? m.textContent : ''")

    def spoken(self):
        return self.js("return document.getElementById('messageSpoken').textContent")

    def caption(self):
        return self.js("return document.getElementById('Command2').textContent")

    def focused(self):
        return self.js("return document.activeElement.id")

    def click_step(self):
        """A click on the step button at a player's pace, and its step shown."""
        before = self.message() + self.caption()
        self.click("Command2")
        changed = self.wait(lambda: self.message() + self.caption() != before,
                            f"{self.engine}: a click on the step button changed nothing")
        self.step_seen()
        return changed

    def step_seen(self):
        """The step button has just been pressed, or its step's change seen: the press came before now."""
        self.stepped = time.monotonic()

    def paced(self):
        """Waits until a press now comes a player's pace after the last step seen, so that the
        page takes it (one press, one step)."""
        time.sleep(max(0.0, self.stepped + PRESS_PACE - time.monotonic()))

    def centre(self, element):
        """An element's centre in the viewport's CSS pixels, whole."""
        return self.js("const r = document.getElementById(arguments[0]).getBoundingClientRect();"
                       "return [Math.round(r.left + r.width / 2), Math.round(r.top + r.height / 2)]", element)

    def double_click(self, element, gap):
        """Two clicks on an element `gap` seconds apart, as a mouse makes them."""
        x, y = self.centre(element)
        click = [{"type": "pointerDown", "button": 0}, {"type": "pointerUp", "button": 0}]
        self.actions([{"type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"}, "actions": [
            {"type": "pointerMove", "x": x, "y": y}, *click, {"type": "pause", "duration": round(gap * 1000)}, *click]}])

    def key_twice(self, key, gap):
        """A key pressed and released twice, `gap` seconds apart, into the focused element."""
        press = [{"type": "keyDown", "value": key}, {"type": "keyUp", "value": key}]
        self.actions([{"type": "key", "id": "keyboard", "actions": [*press, {"type": "pause", "duration": round(gap * 1000)},
                                                                    *press]}])

    def revealed(self):
        return self.js("return !document.getElementById('lblResult').hidden")

    def cells(self):
        return self.js("return [...document.querySelectorAll('#table [role=gridcell]')].map(c => c.textContent)")

    def ended(self):
        return self.js("return !!document.getElementById('ended')")

    def fresh(self):
        """Marks the document: a page loaded anew has no mark."""
        self.js("window.zorbelioTestOld = true")

    def is_fresh(self):
        return self.js("return !!document.getElementById('frmMain') && !window.zorbelioTestOld")

    def foreign_requests(self, origin):
        """What the page fetched from anywhere but its own site, as its resource timing lists it."""
        return self.js("return performance.getEntriesByType('resource').map(e => e.name)"
                       ".filter(n => !n.startsWith(arguments[0] + '/') && !n.startsWith('data:'))", origin)

    def ink(self, box, colour, tolerance=60):
        """The bounding box [left, top, right, bottom] (CSS pixels, right and bottom past the
        last pixel) of the pixels of `colour` (an RGB triple) inside `box` ([left, top, width,
        height], CSS pixels), as a screenshot of the window shows them; None where there are
        none. The page itself reads the screenshot's pixels."""
        shot = base64.b64encode(self.screenshot()).decode()
        found = self.js_async(INK, shot, list(box), list(colour), tolerance)
        if isinstance(found, str):
            raise SetUpFailed(f"{self.engine}: {found}")
        return found

    def symbol_images(self):
        """Each cell's symbol as the canvas holds it: a hash of its device pixels within their own
        bounds, found in the right half of the cell as the grid over the canvas places it (past
        the number's digits, in the design's cells and in a compact arrangement's packed ones),
        less the edges where the tails of the neighbouring rows' pictographs may reach. The canvas is
        read once: Firefox copies the whole canvas at each read, some 50 ms at ratio 2."""
        return self.js("""
            const canvas = document.getElementById('tableCanvas'), area = canvas.getBoundingClientRect();
            const ratio = devicePixelRatio, context = canvas.getContext('2d');
            const all = context.getImageData(0, 0, canvas.width, canvas.height).data;
            // A region's pixels as getImageData would give them: outside the canvas, transparent.
            const region = (x, y, w, h) => {
                const data = new Uint8ClampedArray(w * h * 4);
                for (let row = 0; row < h; row++) {
                    if (y + row < 0 || y + row >= canvas.height) continue;
                    const from = Math.max(x, 0), to = Math.min(x + w, canvas.width);
                    if (to > from) data.set(all.subarray(((y + row) * canvas.width + from) * 4, ((y + row) * canvas.width + to) * 4), (row * w + from - x) * 4);
                }
                return data;
            };
            // One region's size for every cell (cells differ by a pixel where their edges round).
            // Its top leaves out the quarter of a row that the tail of the pictograph above may
            // reach (a scorpion's, in the packed rows of a lying phone).
            const first = document.getElementById('cell0').getBoundingClientRect();
            const edge = Math.ceil(first.height / 30 * 8 * ratio);
            const w = Math.floor(first.width * 0.52 * ratio), h = Math.floor(first.height * 22 / 30 * ratio) - edge;
            const hashes = [];
            for (let n = 0; n < 100; n++) {
                const cell = document.getElementById('cell' + n).getBoundingClientRect();
                const x = Math.round((cell.left - area.left + cell.width * 0.5) * ratio);
                const y = Math.round((cell.top - area.top) * ratio) + edge;
                const data = region(x, y, w, h);
                let left = w, right = -1, top = h, bottom = -1, lit = 0;
                for (let i = 3; i < data.length; i += 4) {
                    if (!data[i]) continue;
                    const px = (i >> 2) % w, py = Math.floor((i >> 2) / w);
                    left = Math.min(left, px); right = Math.max(right, px); top = Math.min(top, py); bottom = Math.max(bottom, py);
                    lit++;
                }
                let hash = right - left;
                for (let py = top; py <= bottom; py++)
                    for (let px = left; px <= right; px++)
                        for (let k = 0; k < 4; k++) hash = (hash * 31 + data[(py * w + px) * 4 + k]) | 0;
                hashes.push([hash, lit]);
            }
            return hashes;""")


class ChromiumPage(Page):
    """Blink: headless Chromium through chromedriver, with its DevTools protocol for what
    WebDriver has no command for (the device's metrics, touch, the network, held keys)."""
    engine = "Chromium"
    touch = True

    def __init__(self, url, driver=None, arguments=()):
        super().__init__(url)
        self.profile = None
        if driver is None:
            from selenium import webdriver
            from selenium.webdriver.chrome.service import Service
            self.profile = tempfile.mkdtemp(prefix="zorbelio-chromium-")
            options = webdriver.ChromeOptions()
            options.binary_location = CHROMIUM
            for argument in ["--headless=new", "--no-sandbox", "--disable-gpu", "--window-size=1280,800",
                             f"--user-data-dir={self.profile}", "--no-first-run", "--disable-background-networking",
                             "--disable-component-update", "--disable-sync", "--disable-default-apps", *arguments]:
                options.add_argument(argument)
            options.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
            driver = self.start_driver(webdriver, Service, options)
        self.driver = driver
        self.mobile = False

    @staticmethod
    def start_driver(webdriver, service, options):
        """chromedriver and its session. The port it is given is free when chosen, but another
        program may take it before chromedriver listens (a server of a test beside this one:
        seen once, two suites at once on one machine), and then that program answers: the driver
        is started once more, on another port; twice fails the set-up."""
        from selenium.common.exceptions import WebDriverException
        for attempt in range(2):
            try:
                return webdriver.Chrome(service=service(CHROMEDRIVER), options=options)
            except WebDriverException as error:
                if attempt == 1:
                    raise SetUpFailed(f"Chromium: chromedriver gave no session, twice: {str(error)[:300]}") from None
        return None

    @staticmethod
    def available():
        return os.path.exists(CHROMIUM) and os.path.exists(CHROMEDRIVER)

    @classmethod
    def asking_less_motion(cls, url):
        page = cls(url)
        page.cdp("Emulation.setEmulatedMedia", {"features": [{"name": "prefers-reduced-motion", "value": "reduce"}]})
        return page

    def screenshot(self):
        return base64.b64decode(self.cdp("Page.captureScreenshot", {"format": "png"})["data"])

    def cdp(self, command, params=None):
        return self.driver.execute_cdp_cmd(command, params or {})

    def navigate(self, url):
        self.driver.get(url)

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def js_async(self, script, *args):
        return self.driver.execute_async_script(script, *args)

    def resize(self, width, height, ratio, mobile=None):
        self.mobile = width < 800 if mobile is None else mobile
        self.cdp("Emulation.setDeviceMetricsOverride",
                 {"width": width, "height": height, "deviceScaleFactor": ratio, "mobile": self.mobile})
        self.cdp("Emulation.setTouchEmulationEnabled", {"enabled": self.mobile, "maxTouchPoints": 5 if self.mobile else 1})
        return True

    def pointer_click(self, element):
        self.driver.find_element("id", element).click()

    def actions(self, actions):
        self.driver.execute("actions", {"actions": actions})
        self.driver.execute("clearActionState")

    def keys(self, *keys):
        from selenium.webdriver.common.action_chains import ActionChains
        chain = ActionChains(self.driver)
        for key in keys:
            if key.startswith(SHIFT):
                chain.key_down(SHIFT).send_keys(key[1:]).key_up(SHIFT)
            else:
                chain.send_keys(key)
        chain.perform()

    def hold(self, key, repeats):
        names = {ENTER: ("Enter", 13, "\r"), SPACE: (" ", 32, " ")}
        name, code, text = names[key]
        event = {"key": name, "code": "Enter" if key == ENTER else "Space", "windowsVirtualKeyCode": code}
        for repeat in [False] + [True] * repeats:
            self.cdp("Input.dispatchKeyEvent", {"type": "keyDown", "autoRepeat": repeat, "text": text, **event})
        self.cdp("Input.dispatchKeyEvent", {"type": "keyUp", **event})
        return True

    def double_tap(self, element, gap):
        x, y = self.centre(element)
        for tap in range(2):
            if tap:
                time.sleep(gap)
            self.cdp("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [{"x": x, "y": y}]})
            self.cdp("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})
        return True

    def offline(self, off):
        self.cdp("Network.enable")
        self.cdp("Network.emulateNetworkConditions",
                 {"offline": off, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
        return True

    def errors(self):
        return [entry["message"] for entry in self.driver.get_log("browser") if entry["level"] == "SEVERE"]

    def quit(self):
        self.driver.quit()
        if self.profile:
            shutil.rmtree(self.profile, ignore_errors=True)


class FirefoxPage(Page):
    """Gecko: Firefox ESR, driven over WebDriver BiDi, which Firefox itself serves (no
    geckodriver). Headless, or in an X server when `display` is given (for its accessibility
    tree, which it then gives to AT-SPI)."""
    engine = "Firefox"
    # Firefox carries out no default action of a key that WebDriver BiDi sends: the events come
    # (trusted, with their repeats), but Enter and Space press no button.
    keys_press_buttons = False
    # Nor do they count as the keyboard's for :focus-visible: the element they focus does not match it.
    tab_shows_focus = False

    def __init__(self, url, display=None, environment=None, prefs=()):
        import websocket
        super().__init__(url)
        self.profile = tempfile.mkdtemp(prefix="zorbelio-firefox-")
        with open(os.path.join(self.profile, "user.js"), "w", encoding="utf-8") as f:
            for pref, value in [("browser.shell.checkDefaultBrowser", False), ("browser.startup.homepage_override.mstone", "ignore"),
                                ("datareporting.policy.dataSubmissionEnabled", False), ("app.update.disabledForTesting", True),
                                ("browser.aboutwelcome.enabled", False), ("toolkit.telemetry.reportingpolicy.firstRun", False),
                                *prefs]:
                f.write(f"user_pref({json.dumps(pref)}, {json.dumps(value)});\n")
        env = dict(os.environ, **(environment or {}))
        if display:
            env["DISPLAY"] = display
        # A Firefox that ends or stays silent before its BiDi server listens (seen once, on a
        # machine loaded past its cores) is ended and started once more; twice fails the set-up.
        for attempt in range(2):
            port = free_port()
            command = [FIREFOX, "--no-remote", "--profile", self.profile, "--remote-debugging-port", str(port)]
            if not display:
                command.append("--headless")
            self.process = subprocess.Popen(command + ["about:blank"], env=env, stdout=subprocess.DEVNULL,
                                            stderr=subprocess.PIPE, text=True)
            lines = queue.Queue()
            threading.Thread(target=lambda out=self.process.stderr, q=lines: [q.put(line) for line in out] + [q.put(None)],
                             daemon=True).start()  # drained for the browser's whole life
            address = None
            deadline = time.monotonic() + 60
            while address is None and time.monotonic() < deadline:
                try:
                    line = lines.get(timeout=max(0.1, deadline - time.monotonic()))
                except queue.Empty:
                    break
                if line is None:
                    break
                if "WebDriver BiDi listening on" in line:
                    address = line.split(" on ")[1].strip()
            if address is not None:
                break
            self.process.kill()
            self.process.wait()
        if address is None:
            raise SetUpFailed("Firefox did not start its WebDriver BiDi server, twice (in 60 s each)")
        self.socket = websocket.create_connection(address + "/session", suppress_origin=True, timeout=180)
        self.next_id, self.logged, self.lock = 0, [], threading.Lock()
        self.command("session.new", {"capabilities": {"alwaysMatch": {"unhandledPromptBehavior": "ignore"}}})
        self.context = self.command("browsingContext.getTree", {})["contexts"][0]["context"]
        self.command("session.subscribe", {"events": ["log.entryAdded"]})

    @staticmethod
    def available():
        return os.path.exists(FIREFOX)

    @classmethod
    def asking_less_motion(cls, url):
        # The system's setting, as Firefox takes it from GTK: headless, it has none of GTK's.
        return cls(url, prefs=[("ui.prefersReducedMotion", 1)])

    def screenshot(self):
        return base64.b64decode(self.command("browsingContext.captureScreenshot", {"context": self.context})["data"])

    def command(self, method, params):
        self.next_id += 1
        self.socket.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("type") == "event":
                if message["method"] == "log.entryAdded":
                    self.logged.append(message["params"])
                continue
            if message.get("id") != self.next_id:
                continue
            if message.get("type") == "error":
                raise RuntimeError(f"{method}: {message.get('error')}: {message.get('message')}")
            return message["result"]

    @staticmethod
    def value(remote):
        """A BiDi remote value as Python's."""
        kind, value = remote["type"], remote.get("value")
        if kind == "array":
            return [FirefoxPage.value(v) for v in value]
        if kind == "object":
            return {FirefoxPage.value(k) if isinstance(k, dict) else k: FirefoxPage.value(v) for k, v in value}
        if kind in ("undefined", "null"):
            return None
        if kind == "node":
            return remote
        return value

    @staticmethod
    def local(value):
        if isinstance(value, bool):
            return {"type": "boolean", "value": value}
        if isinstance(value, (int, float)):
            return {"type": "number", "value": value}
        if isinstance(value, str):
            return {"type": "string", "value": value}
        if isinstance(value, list):
            return {"type": "array", "value": [FirefoxPage.local(v) for v in value]}
        return {"type": "undefined"}

    def call(self, function, args, wait):
        result = self.command("script.callFunction", {
            "functionDeclaration": function, "awaitPromise": wait, "target": {"context": self.context},
            "arguments": [self.local(a) for a in args], "userActivation": True})
        if result["type"] == "exception":
            raise RuntimeError(result["exceptionDetails"]["text"])
        return self.value(result["result"])

    def navigate(self, url):
        self.command("browsingContext.navigate", {"context": self.context, "url": url, "wait": "complete"})

    def js(self, script, *args):
        return self.call(f"function() {{ {script} }}", args, False)

    def js_async(self, script, *args):
        return self.call(f"function() {{ return new Promise((done) => {{ "
                         f"(function() {{ {script} }}).apply(this, [...arguments, done]); }}); }}", args, True)

    def resize(self, width, height, ratio):
        self.command("browsingContext.setViewport",
                     {"context": self.context, "viewport": {"width": width, "height": height}, "devicePixelRatio": ratio})
        return True

    def actions(self, actions):
        self.command("input.performActions", {"context": self.context, "actions": actions})

    def pointer_click(self, element):
        x, y = self.js("const r = document.getElementById(arguments[0]).getBoundingClientRect();"
                       "return [Math.round(r.left + r.width / 2), Math.round(r.top + r.height / 2)]", element)
        self.actions([{"type": "pointer", "id": "mouse", "actions": [
            {"type": "pointerMove", "x": x, "y": y}, {"type": "pointerDown", "button": 0},
            {"type": "pointerUp", "button": 0}]}])

    def keys(self, *keys):
        self.actions([{"type": "key", "id": "keyboard", "actions": key_presses(keys)}])

    def hold(self, key, repeats):
        # A key down again without its release comes as a repeat (event.repeat), as a held key does.
        self.actions([{"type": "key", "id": "keyboard", "actions":
                       [{"type": "keyDown", "value": key}] * (1 + repeats) + [{"type": "keyUp", "value": key}]}])
        return True

    def offline(self, off):
        self.command("emulation.setNetworkConditions",
                     {"networkConditions": {"type": "offline"} if off else None, "contexts": [self.context]})
        return True

    def errors(self):
        errors = [f"{e.get('text')}" for e in self.logged if e.get("level") == "error"]
        self.logged = []
        return errors

    def quit(self):
        try:
            self.command("session.end", {})
        except Exception:  # the browser may be gone already
            pass
        self.socket.close()
        self.process.terminate()
        try:
            self.process.wait(20)
        except subprocess.TimeoutExpired:
            self.process.kill()
        shutil.rmtree(self.profile, ignore_errors=True)


class WebKitPage(Page):
    """WebKit: WebKitGTK's MiniBrowser through WebKitWebDriver (WebDriver's HTTP protocol,
    spoken here directly), in an X server of its own. WebDriver has no console log and no
    network conditions, the window's pixel ratio is the screen's (1), and the window is never
    narrower than MiniBrowser's toolbar."""
    engine = "WebKitGTK"
    # Its driver's Tab after a click focuses the next element without :focus-visible.
    tab_shows_focus = False

    def __init__(self, url, less_motion=False):
        super().__init__(url)
        self.x = Xvfb()
        environment = dict(os.environ, DISPLAY=self.x.display)
        self.settings = None
        if less_motion:
            # GTK's own setting, which WebKitGTK gives the page as prefers-reduced-motion.
            self.settings = tempfile.mkdtemp(prefix="zorbelio-gtk-")
            os.makedirs(os.path.join(self.settings, "gtk-3.0"))
            with open(os.path.join(self.settings, "gtk-3.0", "settings.ini"), "w", encoding="utf-8") as f:
                f.write("[Settings]\ngtk-enable-animations=false\n")
            environment["XDG_CONFIG_HOME"] = self.settings
        self.driver = None
        try:
            self.start_session(environment)
        except BaseException:  # no session: nothing of it left running
            if self.driver:
                self.stop_driver()
            self.x.close()
            raise
        self.ratio = 1
        self.smallest = None

    # How long the driver may take to give a session, at the first start and at the one more.
    session_patience = (30, 60)

    def start_session(self, environment):
        """The driver, and a session in the browser it starts. A browser that gives its driver no
        session in time (its start stuck: seen once in ten runs of the web entries on a loaded
        machine) is ended with its driver, and started once more; twice fails the set-up."""
        for seconds in self.session_patience:
            port = free_port()
            # In a process group of its own, so that the browser it started ends with it.
            self.driver = subprocess.Popen([WEBKIT_DRIVER, f"--port={port}"], env=environment, start_new_session=True,
                                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            self.base = f"http://127.0.0.1:{port}"
            deadline = time.monotonic() + 20
            while True:
                try:
                    self.session = self.request("POST", "/session", {"capabilities": {"alwaysMatch": {
                        "webkitgtk:browserOptions": {"binary": MINIBROWSER, "args": ["--automation"]}}}},
                        seconds=seconds)["sessionId"]
                    self.base += f"/session/{self.session}"
                    return
                except TimeoutError:
                    break  # the driver is there, its browser is not
                except OSError:  # the driver not listening yet
                    if time.monotonic() > deadline:
                        raise
                    time.sleep(0.1)
            self.stop_driver()
        raise SetUpFailed(f"{self.engine}: its driver gave no session, twice (in {self.session_patience[0]} s, "
                          f"then {self.session_patience[1]} s)")

    def stop_driver(self):
        try:
            os.killpg(self.driver.pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
        self.driver.wait()
        self.driver = None

    @staticmethod
    def available():
        return os.path.exists(WEBKIT_DRIVER) and os.path.exists(MINIBROWSER) and shutil.which("Xvfb")

    @classmethod
    def asking_less_motion(cls, url):
        return cls(url, less_motion=True)

    def screenshot(self):
        return base64.b64decode(self.request("GET", "/screenshot"))

    def request(self, method, path, body=None, seconds=60):
        data = json.dumps(body if body is not None else {}).encode() if method == "POST" else None
        request = urllib.request.Request(self.base + path, data=data, method=method,
                                         headers={"Content-Type": "application/json"})
        try:
            with urllib.request.urlopen(request, timeout=seconds) as response:
                return json.loads(response.read() or b"{}").get("value")
        except urllib.error.HTTPError as error:
            raise RuntimeError(f"{method} {path}: {error.read().decode(errors='replace')[:300]}") from None

    def navigate(self, url):
        self.request("POST", "/url", {"url": url})
        # What the page throws from now on (WebDriver has no console here); a module that
        # failed to start is seen anyway, as a page the module never took over.
        self.js("window.zorbelioTestErrors = [];"
                "addEventListener('error', (e) => zorbelioTestErrors.push(e.message));"
                "addEventListener('unhandledrejection', (e) => zorbelioTestErrors.push(String(e.reason)));")

    def js(self, script, *args):
        return self.request("POST", "/execute/sync", {"script": script, "args": list(args)})

    def js_async(self, script, *args):
        return self.request("POST", "/execute/async", {"script": script, "args": list(args)})

    def smallest_viewport(self):
        """The smallest viewport this browser's window takes (its toolbar keeps it wide), once
        measured: the window asked for far less, and its viewport read once it stays put."""
        if self.smallest is None:
            self.request("POST", "/window/rect", {"x": 0, "y": 0, "width": 100, "height": 100})
            last, deadline = None, time.monotonic() + 15
            while time.monotonic() < deadline:
                time.sleep(0.25)
                inner = self.js("return [innerWidth, innerHeight]")
                if inner == last:
                    break
                last = inner
            self.smallest = last
        return self.smallest

    def resize(self, width, height, ratio):
        if ratio != self.ratio:
            return False
        least_width, least_height = self.smallest_viewport()
        if width < least_width or height < least_height:
            return False  # a narrower window than this browser's takes
        # The window's size is its frame's: grown by what the viewport lacks, once the viewport
        # has stopped changing (on a loaded machine the window takes a while to get the size
        # last asked for, and a size read on the way would grow it wrong). A viewport that has
        # the size already is left alone: a size asked for anew would be read as taken before
        # the window had it (the old viewport, the same), and the window would then shrink.
        if self.js("return [innerWidth, innerHeight]") == [width, height]:
            return True
        self.request("POST", "/window/rect", {"x": 0, "y": 0, "width": width, "height": height})
        deadline, last = time.monotonic() + 15, None
        while time.monotonic() < deadline:
            inner = self.js("return [innerWidth, innerHeight]")
            if inner == [width, height]:
                return True
            if inner == last:
                rect = self.request("GET", "/window/rect")
                self.request("POST", "/window/rect", {"width": rect["width"] + width - inner[0],
                                                      "height": rect["height"] + height - inner[1]})
                last = None
            else:
                last = inner
            time.sleep(0.1)
        return True  # settled() says what the window took instead

    def element(self, element):
        found = self.request("POST", "/element", {"using": "css selector", "value": f"#{element}"})
        return next(iter(found.values()))

    def pointer_click(self, element):
        self.request("POST", f"/element/{self.element(element)}/click")

    def keys(self, *keys):
        self.actions([{"type": "key", "id": "keyboard", "actions": key_presses(keys)}])

    def actions(self, actions):
        self.request("POST", "/actions", {"actions": actions})
        self.request("DELETE", "/actions")

    def hold(self, key, repeats):
        self.request("POST", "/actions", {"actions": [{"type": "key", "id": "keyboard", "actions":
                     [{"type": "keyDown", "value": key}] * (1 + repeats) + [{"type": "keyUp", "value": key}]}]})
        return True

    def errors(self):
        # No console through WebDriver: the page's own record of what was thrown (see navigate).
        return self.js("return window.zorbelioTestErrors || null")

    def quit(self):
        try:
            self.request("DELETE", "")
        except Exception:  # the browser may be gone already
            pass
        self.stop_driver()
        self.x.close()
        if self.settings:
            shutil.rmtree(self.settings, ignore_errors=True)


ENGINES = {"chromium": ChromiumPage, "firefox": FirefoxPage, "webkit": WebKitPage}
