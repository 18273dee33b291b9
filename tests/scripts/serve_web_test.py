#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""scripts/serve-web, as make web runs it: it answers on the loopback address only, gives the
types a browser wants, and sends the headers the README asks a host to add, which forbid any
other site to frame the page (its <meta> policy cannot).

Usage: serve_web_test.py SOURCE_DIR
"""
import os
import subprocess
import sys
import tempfile
import urllib.request


def main():
    failures = []
    with tempfile.TemporaryDirectory(prefix="zorbelio-serve-") as site:
        for name, data in [("index.html", b"<!doctype html><title>t</title>"), ("m.wasm", b"\0asm")]:
            with open(os.path.join(site, name), "wb") as f:
                f.write(data)
        server = subprocess.Popen([os.path.join(sys.argv[1], "scripts", "serve-web"), site, "0"],
                                  stdout=subprocess.PIPE, text=True)
        try:
            line = server.stdout.readline()
            url = next((word for word in line.split() if word.startswith("http://")), None)
            if not url or not url.startswith("http://127.0.0.1:"):
                print(f"FAIL: serve-web said {line!r}, not an address on 127.0.0.1")
                return 1
            with urllib.request.urlopen(url) as response:
                headers = response.headers
            if "frame-ancestors 'none'" not in (headers.get("Content-Security-Policy") or "") or \
                    headers.get("X-Frame-Options") != "DENY":
                failures.append(f"the page may be framed: {dict(headers)}")
            with urllib.request.urlopen(url + "m.wasm") as response:
                if response.headers.get("Content-Type") != "application/wasm":
                    failures.append(f"the module comes as {response.headers.get('Content-Type')}")
        finally:
            server.terminate()
            server.wait()
    for failure in failures:
        print("FAIL: " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
