#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Lighthouse's audits of the built site, with Debian's headless Chromium, as a phone (its
mobile preset) and as a desktop, and as a phone in German (?lingua=de): accessibility, best
practices and SEO each 100. These are audits, not timings (the performance score is make
bench's). A failing run names each audit that did not pass.

Usage: lighthouse_test.py SITE_DIR LIGHTHOUSE   (exit 77: no Chromium, or a Node.js older than
  Lighthouse needs, as Debian 12's own 18 is)
"""
import os
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
from harness import lighthouse  # noqa: E402  (its run of Lighthouse, the same as the benchmarks')
from harness.chromium import CHROMIUM  # noqa: E402
from harness.host import Server  # noqa: E402  (its server, the same as the page tests')

CATEGORIES = ["accessibility", "best-practices", "seo"]


def failing(result, category):
    """The audits of a category that did not fully pass."""
    refs = result["categories"][category]["auditRefs"]
    audits = result["audits"]
    return [f"{ref['id']} ({audits[ref['id']].get('displayValue') or audits[ref['id']]['score']})"
            for ref in refs if ref["weight"] > 0 and audits[ref["id"]]["score"] not in (None, 1)]


def main():
    site, command = sys.argv[1], sys.argv[2]
    if not os.path.exists(CHROMIUM):
        print("SKIP: Chromium is not installed (scripts/install-deps test installs it)")
        return 77
    if lighthouse.node_major() < lighthouse.OLDEST_NODE:
        print(f"SKIP: Lighthouse needs Node.js {lighthouse.OLDEST_NODE} or later; this one is {lighthouse.node_major()}")
        return 77
    if not os.path.exists(command):
        print(f"FAIL: no Lighthouse at {command} (scripts/install-deps test installs it)")
        return 1
    failures = 0
    with Server(site) as server, tempfile.TemporaryDirectory(prefix="zorbelio-lighthouse-") as work:
        url = server.origin + "/"
        # The page as it opens, on a phone and a desktop; and in another language, asked for
        # in the address (its longest texts, German's), on a phone.
        for preset, asked in (("mobile", ""), ("desktop", ""), ("mobile", "?lingua=de")):
            name = f"{preset}{' ' + asked if asked else ''}"
            result = lighthouse.audit(command, url + asked, preset, CATEGORIES, os.path.join(work, f"{preset}{len(asked)}.json"))
            scores = {c: round(100 * (result["categories"][c]["score"] or 0)) for c in CATEGORIES}
            print(f"{name}: " + ", ".join(f"{c} {s}" for c, s in scores.items()), flush=True)
            for category, score in scores.items():
                if score != 100:
                    failures += 1
                    print(f"FAIL: {name} {category} {score}: {', '.join(failing(result, category))}", flush=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
