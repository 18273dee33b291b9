#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Lighthouse's performance score and total blocking time of the built site, as a phone (the
mobile preset, with its fourfold CPU slow-down and slow network) and as a desktop, with
Debian's headless Chromium. Prints "name value" lines; the median of RUNS runs.

Usage: lighthouse_bench.py SITE_DIR LIGHTHOUSE RUNS
"""
import os
import statistics
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from harness import lighthouse  # noqa: E402  (its run of Lighthouse, the same as the test's)
from harness.host import Server  # noqa: E402


def main():
    site, command, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])
    if lighthouse.node_major() < lighthouse.OLDEST_NODE:
        return  # no rows: this Node.js cannot run Lighthouse
    with Server(site) as server, tempfile.TemporaryDirectory(prefix="zorbelio-lighthouse-") as work:
        url = server.origin + "/"
        for preset in ("mobile", "desktop"):
            scores, blocking = [], []
            for run in range(runs):
                result = lighthouse.audit(command, url, preset, ["performance"], os.path.join(work, f"{preset}-{run}.json"))
                scores.append(100 * result["categories"]["performance"]["score"])
                blocking.append(result["audits"]["total-blocking-time"]["numericValue"])
            print(f"lighthouse_{preset}_score {statistics.median(scores):.0f}")
            print(f"lighthouse_{preset}_tbt {statistics.median(blocking):.0f}")


if __name__ == "__main__":
    main()
