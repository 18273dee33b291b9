#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page's checks in one browser engine: Chromium (Blink), Firefox ESR (Gecko) or WebKitGTK
(WebKit), each through its own driver (see browsers.py), the checks the same (page_checks.py).

Usage: engine_test.py ENGINE SITE_DIR FINISH_ARGUMENTS   (exit 77: the engine is not installed)
  ENGINE: chromium, firefox or webkit
  FINISH_ARGUMENTS: the site's finishing arguments, from which a second version is built
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browsers  # noqa: E402
import page_checks  # noqa: E402


def main():
    if len(sys.argv) != 4 or sys.argv[1] not in browsers.ENGINES:
        sys.exit(__doc__)
    engine, site, finish_arguments = sys.argv[1:]
    kind = browsers.ENGINES[engine]
    if not kind.available():
        print(f"SKIP: {kind.engine} is not installed (scripts/install-deps test installs it)")
        return 77
    server = browsers.Server(site)
    page = kind(server.origin + "/")
    try:
        page_checks.body(page, server, kind, site, finish_arguments)
    finally:
        page.quit()
        server.close()
    if browsers.failures:
        print(f"{len(browsers.failures)} failures", flush=True)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
