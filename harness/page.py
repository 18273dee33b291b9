# SPDX-License-Identifier: GPL-3.0-or-later
"""One engine's page behind one small interface that the checks use (Page): it opens the site
at a window size and pixel ratio, runs a script in it, clicks and presses keys as a user does
(real input events, not synthetic DOM ones), and tells what the engine lets a test know:
console errors, the network taken away. What an engine cannot do, its method says by
returning None or False. Each engine's driver is a Page of its own (chromium, firefox, webkit);
a page is ended by quit(), or by leaving its `with`."""
import base64
import time

from harness import snippets
from harness.checking import SetUpFailed, check
from harness.facts import GREETING, PRESS_PACE

script = snippets.beside(__file__)

# The keys as WebDriver names them.
ENTER, SPACE, TAB, SHIFT = "\ue007", " ", "\ue004", "\ue008"
LEFT, UP, RIGHT, DOWN, HOME, END = "\ue012", "\ue013", "\ue014", "\ue015", "\ue011", "\ue010"


def key_presses(keys):
    """WebDriver's key actions for each key pressed and released in turn (SHIFT + key: held)."""
    steps = []
    for key in keys:
        held = [SHIFT] if key.startswith(SHIFT) else []
        key = key[len(held):]
        steps += [{"type": "keyDown", "value": k} for k in held + [key]]
        steps += [{"type": "keyUp", "value": k} for k in [key] + held]
    return steps


# The window a page opens at unless a check asks for another (CSS pixels): a laptop's, larger
# than the design's 800 x 600.
WINDOW = (1280, 800)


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

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.quit()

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

    def open(self, width=WINDOW[0], height=WINDOW[1], ratio=1, url=None, greeting=GREETING, **options):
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
            return self.js(script("describe"))
        except Exception as error:  # pylint: disable=broad-except  # a page that does not answer
            return f"(no answer: {error})"

    def started(self):
        """The module has taken the page over (not yet while the page goes between two documents,
        where neither has the page's element)."""
        return self.js("const page = document.getElementById('frmMain'); return !!page && !page.hasAttribute('aria-busy') && "
                       "typeof window.zorbelioTakeOver === 'undefined'")

    def ended(self):
        return self.js("return !!document.getElementById('ended')")

    def fresh(self):
        """Marks the document: a page loaded anew has no mark."""
        self.js("window.zorbelioTestOld = true")

    def is_fresh(self):
        return self.js("return !!document.getElementById('frmMain') && !window.zorbelioTestOld")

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

    def twice(self, source, before, press, gap):
        """An input source's actions `press` made twice, `gap` seconds apart, after `before`."""
        pause = {"type": "pause", "duration": round(gap * 1000)}
        self.actions([{**source, "actions": [*before, *press, pause, *press]}])

    def double_click(self, element, gap):
        """Two clicks on an element `gap` seconds apart, as a mouse makes them."""
        x, y = self.centre(element)
        self.twice({"type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"}},
                   [{"type": "pointerMove", "x": x, "y": y}],
                   [{"type": "pointerDown", "button": 0}, {"type": "pointerUp", "button": 0}], gap)

    def key_twice(self, key, gap):
        """A key pressed and released twice, `gap` seconds apart, into the focused element."""
        self.twice({"type": "key", "id": "keyboard"}, [], [{"type": "keyDown", "value": key}, {"type": "keyUp", "value": key}],
                   gap)

    def foreign_requests(self, origin):
        """What the page fetched from anywhere but its own site, as its resource timing lists it."""
        return self.js("return performance.getEntriesByType('resource').map(e => e.name)"
                       ".filter(n => !n.startsWith(arguments[0] + '/') && !n.startsWith('data:'))", origin)

    def cells(self):
        return self.js("return [...document.querySelectorAll('#table [role=gridcell]')].map(c => c.textContent)")

    def revealed(self):
        return self.js("return !document.getElementById('lblResult').hidden")

    def ink(self, box, colour, tolerance=60):
        """The bounding box [left, top, right, bottom] (CSS pixels, right and bottom past the
        last pixel) of the pixels of `colour` (an RGB triple) inside `box` ([left, top, width,
        height], CSS pixels), as a screenshot of the window shows them; None where there are
        none. The page itself reads the screenshot's pixels."""
        shot = base64.b64encode(self.screenshot()).decode()
        found = self.js_async(script("ink"), shot, list(box), list(colour), tolerance)
        if isinstance(found, str):
            raise SetUpFailed(f"{self.engine}: {found}")
        return found

    def symbol_images(self):
        """Each cell's symbol as the canvas holds it: a hash of its device pixels within their own
        bounds, found in the right half of the cell as the grid over the canvas places it (past
        the number's digits, in the design's cells and in a compact arrangement's packed ones),
        less the edges where the tails of the neighbouring rows' pictographs may reach. The canvas is
        read once: Firefox copies the whole canvas at each read, some 50 ms at ratio 2."""
        return self.js(script("symbol_images"))
