# SPDX-License-Identifier: GPL-3.0-or-later
"""Gecko's page: Debian's Firefox ESR, driven over WebDriver BiDi, its own protocol, with no
driver in between."""
import base64
import json
import os
import queue
import shutil
import subprocess
import tempfile
import threading
import time

from harness.checking import SetUpFailed
from harness.host import free_port
from harness.page import Page, key_presses

FIREFOX = "/usr/bin/firefox-esr"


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
