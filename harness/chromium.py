# SPDX-License-Identifier: GPL-3.0-or-later
"""Blink's page: Debian's headless Chromium through chromedriver, with its DevTools protocol."""
import base64
import os
import shutil
import tempfile
import time

from harness.checking import SetUpFailed
from harness.page import ENTER, SHIFT, SPACE, WINDOW, Page

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"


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
            for argument in ["--headless=new", "--no-sandbox", "--disable-gpu", f"--window-size={WINDOW[0]},{WINDOW[1]}",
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

    def platform_fonts(self, selector):
        """The fonts Chromium draws an element's text with: (family, whether it is the page's own),
        with DevTools' DOM and CSS domains enabled."""
        root = self.cdp("DOM.getDocument", {"depth": 0})["root"]["nodeId"]
        node = self.cdp("DOM.querySelector", {"nodeId": root, "selector": selector})["nodeId"]
        fonts = self.cdp("CSS.getPlatformFontsForNode", {"nodeId": node})["fonts"]
        return [(font["familyName"], font["isCustomFont"]) for font in fonts]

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
