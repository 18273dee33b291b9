#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""One group of the web checks (groups.py; the checks are in its theme files) in one engine:
Chromium (Blink), Firefox ESR (Gecko) or WebKitGTK (WebKit), each through its own driver
(harness/). Each group is an entry of its own in each engine it runs in, with a browser and
servers of its own, so that the groups run side by side.

Usage: web_test.py ENGINE GROUP SITE_DIR FINISH_ARGUMENTS AXE_JS SCREENSHOT_DIR
         (exit 77: the engine is not installed)
       web_test.py --entries   (every group's entries, a line each: its name, its engine and its
         group, for the build's list of entries)
  ENGINE: chromium, firefox or webkit (a group of Chromium's DevTools, page_..., in chromium alone)
  GROUP: one of groups.GROUPS
  FINISH_ARGUMENTS: the site's finishing arguments, from which a second version is built
  AXE_JS: axe-core's script (page_reader); SCREENSHOT_DIR gets phone-upright.png (page_compact)
"""
import os
import sys
import traceback

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import groups  # noqa: E402
from harness.checking import SetUpFailed, check, failures, verdict  # noqa: E402
from harness.engines import ENGINES  # noqa: E402
from harness.facts import texts_ready  # noqa: E402


def main():
    if sys.argv[1:] == ["--entries"]:
        print("\n".join(groups.entry_lines()))
        return 0
    known = groups.load()
    if len(sys.argv) != 7 or sys.argv[2] not in known or \
            sys.argv[1] not in [engine for _, engine in known[sys.argv[2]].entries()]:
        sys.exit(__doc__)
    engine, name, site, finish_arguments, axe, shots = sys.argv[1:]
    group = known[name]
    kind = ENGINES[engine]
    if not kind.available():
        print(f"SKIP: {kind.engine} is not installed (scripts/install-deps test installs it)")
        return 77
    if not texts_ready():
        return 1
    with groups.Run(kind, group.devtools, site, finish_arguments, axe, shots, group.case) as run:
        try:
            group.function(run)
            run.after()
        except SetUpFailed as failure:
            check(False, f"could not set up the case: {failure}")
        except Exception:  # pylint: disable=broad-except  # a fault of the check itself, said as such
            check(False, f"the {name} checks stopped:\n{traceback.format_exc()}")
        if failures:
            run.report()
    return verdict()


if __name__ == "__main__":
    sys.exit(main())
