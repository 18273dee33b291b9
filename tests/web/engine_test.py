#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""One group of the page's checks in one browser engine: Chromium (Blink), Firefox ESR (Gecko)
or WebKitGTK (WebKit), each through its own driver (see harness/), the checks the same
(page_checks.py). Each group is an entry of its own, with a browser and servers of its own,
so that the groups run side by side.

Usage: engine_test.py ENGINE GROUP SITE_DIR FINISH_ARGUMENTS   (exit 77: the engine is not installed)
       engine_test.py --groups   (the groups' names, one a line, for the build's list of entries)
  ENGINE: chromium, firefox or webkit
  GROUP: one of page_checks.GROUPS
  FINISH_ARGUMENTS: the site's finishing arguments, from which a second version is built
"""
import os
import sys
import traceback

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import page_checks  # noqa: E402
from harness.checking import SetUpFailed, check, failures  # noqa: E402
from harness.engines import ENGINES  # noqa: E402
from harness.facts import texts_ready  # noqa: E402
from harness.host import Server  # noqa: E402


class Run:
    """What a group is given: its page on the site's own server, made when first asked for."""

    def __init__(self, kind, site, finish_arguments):
        self.make_page, self.site, self.finish_arguments = kind, site, finish_arguments
        self.server, self._page = None, None

    @property
    def page(self):
        if self._page is None:
            self.server = Server(self.site)
            self._page = self.make_page(self.server.origin + "/")
        return self._page

    def after(self):
        """What holds on the site's own page after any group: no console error, no request
        outside the page's own files, and no module compiled to JavaScript fetched."""
        if self._page is None:
            return
        e = self._page.engine
        errors = self._page.errors()
        check(not errors, f"{e}: console errors: {errors}")
        foreign = self._page.foreign_requests(self.server.origin)
        check(not foreign, f"{e}: requests outside the page's files: {foreign}")
        check("/zorbelio.wasm.js" not in self.server.asked,
                       f"{e}: a browser with WebAssembly fetched the module compiled to JavaScript")

    def report(self):
        """The page's state and the requests, for a run with failures."""
        if self._page is None:
            return
        print(f"the page at the end: {self._page.describe()}", flush=True)
        print(f"its server was asked for: {sorted(self.server.asked)}", flush=True)

    def close(self):
        if self._page is not None:
            self._page.quit()
            self.server.close()


def main():
    if sys.argv[1:] == ["--groups"]:
        print("\n".join(page_checks.GROUPS))
        return 0
    if len(sys.argv) != 5 or sys.argv[1] not in ENGINES or sys.argv[2] not in page_checks.GROUPS:
        sys.exit(__doc__)
    engine, group, site, finish_arguments = sys.argv[1:]
    kind = ENGINES[engine]
    if not kind.available():
        print(f"SKIP: {kind.engine} is not installed (scripts/install-deps test installs it)")
        return 77
    if not texts_ready():
        return 1
    run = Run(kind, site, finish_arguments)
    try:
        page_checks.GROUPS[group](run)
        run.after()
    except SetUpFailed as failure:
        check(False, f"could not set up the case: {failure}")
    except Exception:  # pylint: disable=broad-except  # a fault of the check itself, said as such
        check(False, f"the {group} checks stopped:\n{traceback.format_exc()}")
    finally:
        if failures:
            run.report()
        run.close()
    if failures:
        print(f"{len(failures)} failures", flush=True)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
