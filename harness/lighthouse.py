# SPDX-License-Identifier: GPL-3.0-or-later
"""A run of Lighthouse (its Node.js command line) on a page, with Debian's headless Chromium:
its report, as JSON. The tests audit with it (tests/web/lighthouse_test.py), the benchmarks
score with it (bench/lighthouse_bench.py)."""
import json
import os
import subprocess

from harness.chromium import CHROMIUM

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
    subprocess.run(command, check=True, timeout=240, env={**os.environ, "CHROME_PATH": CHROMIUM},
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    with open(report, encoding="utf-8") as f:
        return json.load(f)


def node_major():
    version = subprocess.run([NODE, "--version"], capture_output=True, text=True, check=True).stdout
    return int(version.strip().lstrip("v").split(".")[0])
