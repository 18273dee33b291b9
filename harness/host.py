# SPDX-License-Identifier: GPL-3.0-or-later
"""The test's own host: the built site (or another one, switched while pages are open) on the
loopback address, as scripts/serve-web serves it, with a table of faults that a host or a
network may give any path, set and lifted on demand, and every request it had."""
import http.server
import importlib.machinery
import importlib.util
import os
import socket
import threading
import time

from harness.closing import Closing
from harness.facts import TOP, unhashed


def _serve_web():
    """scripts/serve-web as a module: the tests serve the site as make web does."""
    path = os.path.join(TOP, "scripts", "serve-web")
    loader = importlib.machinery.SourceFileLoader("serve_web", path)
    module = importlib.util.module_from_spec(importlib.util.spec_from_loader("serve_web", loader))
    loader.exec_module(module)
    return module


serve_web = _serve_web()


# What a hostile host or a bad network does to a request, as Server.fault sets it for a path.
FAULTS = {
    "stall": "the connection accepted and never answered (until lifted: then served)",
    "trickle": "the file at N bytes a second",
    "cut": "the connection closed after N bytes of the file",
    "garbage": "200 with bytes that are not the file, as long as it",
    "html": "200 with an HTML page (a captive portal, a single-page app's fallback)",
    "404": "not found",
    "500": "a server error",
    "redirect": "301 to another path (N, or the site's /)",
    "type": "the file with a wrong type (text/plain)",
    "refuse": "the connection closed at once",
    "offline": "the connection closed at once, as a network gone closes it (the browser told so by its test)",
    "unparsable": "a script this browser cannot parse, with the right type",
}
PORTAL = b"<!doctype html><html><head><title>Accedi</title></head><body><p>Accedi alla rete.</p></body></html>"


class Server(Closing):
    """The site on the loopback address, as scripts/serve-web serves it, with what a test
    needs of a host and a network: `site` switched to another folder at any time; a table of
    faults by the end of a path (FAULTS), each set and lifted while pages are open; and the
    paths asked for."""

    def __init__(self, site):
        self.site, self.faults, self.lifted = site, {}, threading.Condition()
        self.asked = []
        self.no_store = False  # every answer a first load's: nothing kept by the browser's cache
        self.page_script = None  # run before the page's own, as a browser's setting would be
        self.page_once = None  # a folder whose index.html the next page request gets (a deploy under way)
        owner = self

        class Handler(serve_web.Handler):
            def translate_path(self, path):
                self.directory = owner.site  # the site as it is now, for every request of a connection
                return super().translate_path(path)

            def file_bytes(self, path):
                with open(self.translate_path(path), "rb") as f:
                    return f.read()

            def send_bytes(self, data, kind, status=200, rate=None, cut=None):
                self.send_response(status)
                self.send_header("Content-Type", kind)
                self.send_header("Content-Length", str(len(data)))
                self.end_headers()
                if self.command == "HEAD":
                    return
                if cut is not None:
                    self.wfile.write(data[:cut])
                    self.wfile.flush()
                    self.close_connection = True
                    self.connection.shutdown(socket.SHUT_RDWR)
                    return
                if rate is None:
                    self.wfile.write(data)
                    return
                for at in range(0, len(data), max(rate // 10, 1)):
                    self.wfile.write(data[at:at + max(rate // 10, 1)])
                    self.wfile.flush()
                    time.sleep(0.1)

            def answered(self):
                """Answered with the path's fault; False: to be served."""
                path = unhashed(self.path.split("?")[0])
                owner.asked.append(path)
                fault = owner.fault_of(path)
                if fault is None:
                    return False
                if fault[0] == "stall":
                    # Until lifted, or another fault is set in its place.
                    with owner.lifted:
                        owner.lifted.wait_for(lambda: owner.fault_of(path) != fault, timeout=120)
                    fault = owner.fault_of(path)
                    if fault is None:
                        return False
                kind, n = fault
                if kind in ("refuse", "offline"):
                    self.close_connection = True
                    self.connection.shutdown(socket.SHUT_RDWR)
                elif kind in ("404", "500"):
                    self.send_error(int(kind))
                elif kind == "html":
                    self.send_bytes(PORTAL, "text/html; charset=utf-8")
                elif kind == "redirect":
                    self.send_response(301)
                    self.send_header("Location", n or "/")
                    self.send_header("Content-Length", "0")
                    self.end_headers()
                elif kind == "unparsable":
                    self.send_bytes(b"var Module = {} }{;", "text/javascript")
                else:
                    data = self.file_bytes(self.path.split("?")[0])
                    kind_of = self.guess_type(path)
                    if kind == "garbage":
                        self.send_bytes(bytes((i * 7 + 13) % 256 for i in range(len(data))), kind_of)
                    elif kind == "trickle":
                        self.send_bytes(data, kind_of, rate=n)
                    elif kind == "cut":
                        self.send_bytes(data, kind_of, cut=n)
                    elif kind == "type":
                        self.send_bytes(data, "text/plain")
                return True

            def end_headers(self):
                if owner.no_store:
                    self.send_header("Cache-Control", "no-store")
                super().end_headers()

            def do_HEAD(self):
                if not self.answered():
                    super().do_HEAD()

            def do_GET(self):
                if self.answered():
                    return
                path = self.path.split("?")[0]
                if owner.page_once and path in ("/", "/index.html"):
                    folder, owner.page_once = owner.page_once, None
                    with open(os.path.join(folder, "index.html"), "rb") as f:
                        self.send_bytes(f.read(), "text/html; charset=utf-8")
                    return
                if owner.page_script and path in ("/", "/index.html"):
                    with open(os.path.join(owner.site, "index.html"), encoding="utf-8") as f:
                        page = f.read().replace("<head>", f"<head><script>{owner.page_script}</script>", 1)
                    self.send_bytes(page.encode("utf-8"), "text/html; charset=utf-8")
                    return
                super().do_GET()

        class Quiet(http.server.ThreadingHTTPServer):
            daemon_threads = True

            def handle_error(self, request, client_address):
                pass  # a browser that goes away mid-answer (a page left, a connection refused)

        self.server = Quiet(("127.0.0.1", 0), Handler)
        self.origin = f"http://127.0.0.1:{self.server.server_address[1]}"
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def fault_of(self, path):
        return next((fault for end, fault in self.faults.items() if path.endswith(end)), None)

    def fault(self, end, kind, n=None):
        """Every request for a path that ends so gets the fault from now on."""
        assert kind in FAULTS, kind
        with self.lifted:
            self.faults[end] = (kind, n)
            self.lifted.notify_all()

    def lift(self, end=None):
        """The path's fault lifted, or every one: a stalled request is served now."""
        with self.lifted:
            if end is None:
                self.faults.clear()
            else:
                self.faults.pop(end, None)
            self.lifted.notify_all()

    def close(self):
        self.lift()
        self.server.shutdown()
        self.server.server_close()


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]
