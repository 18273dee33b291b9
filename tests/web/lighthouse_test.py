#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Lighthouse's audits of the built site, with Debian's headless Chromium, as a phone (its
mobile preset) and as a desktop, and as a phone in German (?lingua=de): accessibility, best
practices and SEO each 100. These are audits, not timings (the performance score is make
bench's). A failing run names each audit that did not pass.

Usage: lighthouse_test.py SITE_DIR LIGHTHOUSE   (exit 77: no Chromium, or a Node.js older than
  Lighthouse needs, as Debian 12's own 18 is)
"""
import json
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browsers  # noqa: E402  (its server, the same as the page tests')

CATEGORIES = ["accessibility", "best-practices", "seo"]
NODE = "/usr/bin/node"
OLDEST_NODE = 20  # Lighthouse 13's oldest that runs it


def flags():
    """Chromium's flags for a run on this closed network (and --no-sandbox only as root)."""
    chosen = ["--headless=new", "--disable-gpu", "--no-first-run", "--disable-background-networking",
              "--disable-component-update", "--disable-sync", "--disable-default-apps"]
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        chosen.append("--no-sandbox")
    return " ".join(chosen)


def audit(lighthouse, url, preset, categories, report):
    command = [NODE, lighthouse, url, "--quiet", f"--chrome-flags={flags()}", "--output=json",
               f"--output-path={report}", f"--only-categories={','.join(categories)}"]
    if preset == "desktop":
        command.append("--preset=desktop")
    subprocess.run(command, check=True, timeout=240, env={**os.environ, "CHROME_PATH": browsers.CHROMIUM},
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    with open(report, encoding="utf-8") as f:
        return json.load(f)


def failing(result, category):
    """The audits of a category that did not fully pass."""
    refs = result["categories"][category]["auditRefs"]
    audits = result["audits"]
    return [f"{ref['id']} ({audits[ref['id']].get('displayValue') or audits[ref['id']]['score']})"
            for ref in refs if ref["weight"] > 0 and audits[ref["id"]]["score"] not in (None, 1)]


def node_major():
    version = subprocess.run([NODE, "--version"], capture_output=True, text=True, check=True).stdout
    return int(version.strip().lstrip("v").split(".")[0])


def main():
    site, lighthouse = sys.argv[1], sys.argv[2]
    if not os.path.exists(browsers.CHROMIUM):
        print("SKIP: Chromium is not installed (scripts/install-deps test installs it)")
        return 77
    if node_major() < OLDEST_NODE:
        print(f"SKIP: Lighthouse needs Node.js {OLDEST_NODE} or later; this one is {node_major()}")
        return 77
    if not os.path.exists(lighthouse):
        print(f"FAIL: no Lighthouse at {lighthouse} (scripts/install-deps test installs it)")
        return 1
    server = browsers.Server(site)
    url = server.origin + "/"
    failures = 0
    with tempfile.TemporaryDirectory(prefix="zorbelio-lighthouse-") as work:
        # The page as it opens, on a phone and a desktop; and in another language, asked for
        # in the address (its longest texts, German's), on a phone.
        for preset, asked in (("mobile", ""), ("desktop", ""), ("mobile", "?lingua=de")):
            name = f"{preset}{' ' + asked if asked else ''}"
            result = audit(lighthouse, url + asked, preset, CATEGORIES, os.path.join(work, f"{preset}{len(asked)}.json"))
            scores = {c: round(100 * (result["categories"][c]["score"] or 0)) for c in CATEGORIES}
            print(f"{name}: " + ", ".join(f"{c} {s}" for c, s in scores.items()), flush=True)
            for category, score in scores.items():
                if score != 100:
                    failures += 1
                    print(f"FAIL: {name} {category} {score}: {', '.join(failing(result, category))}", flush=True)
    server.close()
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
