#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page as a screen reader finds it in Firefox: through AT-SPI, with pyatspi, as Orca reads
it. Firefox ESR in an X server of its own, on a private session bus with the accessibility
registry; a turn started, and Tab into the table: every one of the 100 cells is there with
the state `showing` (a reader passes over a cell that is not) and its extents on its drawn
cell, and the current cell (where Tab went) showing and focusable, named by its number and
symbol.

Usage: firefox_reader_test.py SITE_DIR   (exit 77: no Firefox, Xvfb, session bus or pyatspi here)
"""
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
from harness import snippets  # noqa: E402
from harness.checking import check, failures  # noqa: E402
from harness.firefox import FIREFOX, FirefoxPage  # noqa: E402
from harness.host import Server  # noqa: E402
from harness.page import TAB, WINDOW  # noqa: E402
from harness.xvfb import Xvfb  # noqa: E402

script = snippets.beside(__file__)


def session_bus(runtime):
    """A session bus of the test's own: the accessibility bus and its registry start on it when asked for."""
    process = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address=1"],
                               stdout=subprocess.PIPE, text=True, env=dict(os.environ, XDG_RUNTIME_DIR=runtime))
    return process, process.stdout.readline().strip()


def reader_checks(page, pyatspi):
    """A turn started, and Tab into the table: the cells as AT-SPI gives them to a reader,
    against where the page draws them."""
    page.open(*WINDOW, 1)
    page.click_step()
    page.keys(TAB, TAB)
    check(page.focused() == "cell0", f"Tab into the table went to {page.focused()}")
    # Where each cell is drawn, in the screen's pixels.
    drawn = page.js(script("cells_on_the_screen"))
    cells = []

    def find():
        cells.clear()
        for app in pyatspi.Registry.getDesktop(0):
            if app is None or "firefox" not in (app.name or "").lower():
                continue
            stack = [app]
            while stack:
                node = stack.pop()
                try:
                    node.clearCache()
                    if node.getRole() == pyatspi.ROLE_TABLE_CELL:
                        cells.append(node)
                        continue
                    stack.extend(child for child in node if child is not None)
                except Exception:  # an object gone while walked
                    continue
        return len(cells) == 100

    page.wait(find, f"AT-SPI has {len(cells)} table cells of Firefox's, not 100", seconds=30)
    problems = []

    def read_as_reader():
        """What a reader is told of the cells, against what is drawn; empty when all is right."""
        by_name = {}
        for cell in cells:
            cell.clearCache()
            states = cell.getState()
            extents = cell.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            by_name[cell.name] = (states.contains(pyatspi.STATE_SHOWING), states.contains(pyatspi.STATE_FOCUSABLE),
                                  (extents.x, extents.y, extents.width, extents.height))
        problems.clear()
        hidden = [name for name, (showing, _, _) in by_name.items() if not showing]
        if hidden:
            problems.append(f"{len(hidden)} cells are not showing to a reader: {hidden[:5]}...")
        off = [(name, where, by_name.get(name, (0, 0, None))[2]) for name, *where in drawn
               if by_name.get(name) is None or any(abs(a - b) > 1 for a, b in zip(by_name[name][2], where))]
        if off:
            problems.append(f"{len(off)} cells are not where they are drawn: {off[:3]}")
        # The cell Tab went to, as the reader is told of it when it gets the focus. (Its state
        # `focused` is Firefox's only in an active window, which no window is in this X
        # session; the focus itself is the page's, checked above.)
        current = by_name.get(drawn[0][0])
        if not current or not current[0] or not current[1]:
            problems.append(f"the current cell {drawn[0][0]!r} is {current}, not showing and focusable")
        return not problems

    # Firefox sends its tree's states and places to AT-SPI a moment after it paints.
    page.until(read_as_reader, seconds=10)
    for problem in problems:
        check(False, problem)
    if not failures:
        print(f"AT-SPI: Firefox's 100 cells all showing, each on its drawn cell; the current one, "
              f"{drawn[0][0]!r}, read with its symbol", flush=True)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    site = sys.argv[1]
    for needed in [FIREFOX, shutil.which("Xvfb"), shutil.which("dbus-daemon"), "/usr/libexec/at-spi-bus-launcher"]:
        if not needed or not os.path.exists(needed):
            print(f"SKIP: {needed} is not installed (scripts/install-deps test installs it)")
            return 77
    try:
        import pyatspi
    except ImportError as error:
        print(f"SKIP: no pyatspi here ({error}); scripts/install-deps test installs python3-pyatspi")
        return 77
    with tempfile.TemporaryDirectory(prefix="zorbelio-reader-", ignore_cleanup_errors=True) as runtime, \
            Xvfb("1920x1200") as x:
        os.chmod(runtime, 0o700)
        bus, address = session_bus(runtime)
        try:
            os.environ.update(DBUS_SESSION_BUS_ADDRESS=address, XDG_RUNTIME_DIR=runtime, DISPLAY=x.display)
            # Firefox gives its tree to AT-SPI when it finds a reader, or when told to, as here.
            with Server(site) as server, FirefoxPage(server.origin + "/", display=x.display,
                                                     environment={"GNOME_ACCESSIBILITY": "1",
                                                                  "MOZ_ENABLE_WAYLAND": "0"}) as page:
                reader_checks(page, pyatspi)
        finally:
            bus.terminate()
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
