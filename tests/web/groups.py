# SPDX-License-Identifier: GPL-3.0-or-later
"""The web checks' groups, each a CTest entry of its own, registered in one way: a group is a
function of one argument, its Run, registered under its own name by @group; a function that
serves a family of groups (the faults, the fits) is registered by @family once for each of its
cases, under its name and the case's suffix (the family's one suffix rule), the case in
run.case.

A group runs in every engine, an entry in each, web_ENGINE_NAME (web_webkit_updates); or,
with devtools=True, in Chromium alone, for what only its DevTools protocol lets a test do, an
entry web_NAME, such a group's name beginning with page_ (web_page_mirrored). The groups
themselves are in the theme files (THEMES), which load() reads.
"""
import importlib
import json

from harness.checking import check
from harness.host import Server

THEMES = ["turn_and_keys", "screens", "faults_and_loading", "service_worker", "languages", "ending"]
EVERY_ENGINE = ["chromium", "firefox", "webkit"]
# The name a DevTools group begins with: its entry is web_page_..., as the page's own tests in
# Chromium have always been named.
DEVTOOLS_PREFIX = "page_"

GROUPS = {}


class Group:
    def __init__(self, name, function, devtools, case=None):
        self.name, self.function, self.devtools, self.case = name, function, devtools, case
        if devtools != name.startswith(DEVTOOLS_PREFIX):
            raise ValueError(f"{name}: a group named {DEVTOOLS_PREFIX}... runs in Chromium alone, with devtools=True; "
                             "no other does")
        if name in GROUPS:
            raise ValueError(f"two groups named {name}")
        GROUPS[name] = self

    def entries(self):
        """The group's CTest entries: (name, engine)."""
        if self.devtools:
            return [(f"web_{self.name}", "chromium")]
        return [(f"web_{engine}_{self.name}", engine) for engine in EVERY_ENGINE]


def group(devtools=False):
    """Registers a group under its function's name."""
    def register(function):
        Group(function.__name__, function, devtools)
        return function
    return register


def family(cases, suffix, devtools=False):
    """Registers one group for each case, named the function's name and suffix(case)."""
    def register(function):
        for case in cases:
            Group(function.__name__ + suffix(case), function, devtools, case)
        return function
    return register


def load():
    """Every group, from every theme file, in their order."""
    for theme in THEMES:
        importlib.import_module(theme)
    return GROUPS


class Run:
    """What a group is given: the engine's kind of page (make_page) and its page on the site's
    own server, made when first asked for; the site, its finishing arguments (from which a
    second version is built), axe-core's script and the folder for screenshots; and, in a
    family, its case. Leaving its `with` ends the page and its server."""

    def __init__(self, kind, devtools, site, finish_arguments, axe, shots, case=None):
        self.make_page, self.devtools, self.site, self.finish_arguments = kind, devtools, site, finish_arguments
        self.axe, self.shots, self.case = axe, shots, case
        self.server, self._page = None, None

    @property
    def page(self):
        if self._page is None:
            self.server = Server(self.site)
            self._page = self.make_page(self.server.origin + "/")
        return self._page

    def after(self):
        """What holds on the site's own page after any group that used it: no console error,
        no request outside the page's own files (as DevTools sees them, for a DevTools group),
        and no module compiled to JavaScript fetched."""
        if self._page is None:
            return
        if self.devtools:
            self.own_requests_only()
            print("no console error, and no request outside its own files, as DevTools sees them", flush=True)
            return
        e = self._page.engine
        errors = self._page.errors()
        check(not errors, f"{e}: console errors: {errors}")
        foreign = self._page.foreign_requests(self.server.origin)
        check(not foreign, f"{e}: requests outside the page's files: {foreign}")
        check("/zorbelio.wasm.js" not in self.server.asked,
              f"{e}: a browser with WebAssembly fetched the module compiled to JavaScript")

    def own_requests_only(self):
        """No console error, and no request outside the page's own files, as DevTools sees them."""
        page, server = self._page, self.server
        errors = page.errors()
        check(not errors, f"console errors: {errors}")
        foreign = set()
        for entry in page.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message["method"] == "Network.requestWillBeSent":
                # What the page asked for (the browser's own pages are not the page's).
                params = message["params"]
                url, document = params["request"]["url"], params.get("documentURL", "")
                if document.startswith(server.origin + "/") and not url.startswith(server.origin + "/") and \
                        not url.startswith("data:"):
                    foreign.add(url)
        check(not foreign, f"requests outside the page's files: {sorted(foreign)}")

    def report(self):
        """The page's state and the requests, for a run with failures."""
        if self._page is None:
            return
        print(f"the page at the end: {self._page.describe()}", flush=True)
        print(f"its server was asked for: {sorted(self.server.asked)}", flush=True)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        if self._page is not None:
            self._page.quit()
            self.server.close()


def entry_lines():
    """Every group's entries, a line each: its name, its engine and its group; Chromium's own
    first, then each engine's."""
    groups = load().values()
    entries = [(name, engine, g.name) for g in groups if g.devtools for name, engine in g.entries()]
    for each in EVERY_ENGINE:
        entries += [(name, engine, g.name) for g in groups if not g.devtools for name, engine in g.entries()
                    if engine == each]
    return [" ".join(entry) for entry in entries]
