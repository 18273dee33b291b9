# SPDX-License-Identifier: GPL-3.0-or-later
"""WebKit's page: Debian's WebKitGTK (its MiniBrowser) through WebKitWebDriver, in an X server
of its own."""
import base64
import json
import os
import shutil
import signal
import subprocess
import tempfile
import time
import urllib.error
import urllib.request

from harness.checking import SetUpFailed
from harness.host import free_port
from harness.page import Page, key_presses, script
from harness.xvfb import Xvfb

WEBKIT_DRIVER = "/usr/bin/WebKitWebDriver"
MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"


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
        self.js(script("record_errors"))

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
