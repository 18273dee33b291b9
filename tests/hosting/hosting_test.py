#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""ZORBELIO's site served by a real web server with the configuration hosting/ ships
(harness/servers.py starts it), checked as a browser and a cache see it:

- every file of the site (the folder's, and the service worker's list), at the host's root and
  under /zorbelio/, with no Accept-Encoding, with gzip, and with a browser's list (brotli
  preferred where the server has it): its status, type, encoding, Vary, Cache-Control, the
  security headers, and its body, decoded, the build's byte for byte; each encoding its own
  ETag; a conditional request (If-None-Match, If-Modified-Since) answered 304 with the same
  Vary; a Range, on the file and on a compressed copy;
- a missing file a real 404 (never the page), no folder listed, /zorbelio redirected to
  /zorbelio/ with its query; the security headers on all of these;
- a whole turn in Chromium at each form, and the page reloaded with the server stopped, still
  playing; through nginx and Apache, a new version published into the served folder, which a
  page open mid-turn does not take and the next load shows, offline too.

Usage: hosting_test.py SERVER SITE FINISH_ARGUMENTS   (exit 77: the server is not installed)
  SERVER: nginx, apache, apache_htaccess, caddy or lighttpd
  SITE: the built site; FINISH_ARGUMENTS: its finishing arguments, for the new version
"""
import gzip
import http.client
import os
import re
import shutil
import signal
import ssl
import subprocess
import sys
import tempfile
import urllib.parse

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(HERE, "..", "web"))
import brotli  # noqa: E402
from harness import servers, snippets  # noqa: E402
from harness.checking import SetUpFailed, check, failures, verdict  # noqa: E402
from harness.chromium import ChromiumPage  # noqa: E402
from harness.facts import TOP, site_facts, texts_ready  # noqa: E402
from playing import STEPS, controlled, play_to_reveal, whole_turn  # noqa: E402  (the web checks' own)
from service_worker import NEW_ADDRESS, address, variant_site, version_of  # noqa: E402

script = snippets.beside(__file__)

# The type each of the site's files must go out with, by its ending.
TYPES = {"html": "text/html", "css": "text/css", "js": "text/javascript", "mjs": "text/javascript",
         "wasm": "application/wasm", "json": "application/json", "webmanifest": "application/manifest+json",
         "svg": "image/svg+xml", "png": "image/png", "woff2": "font/woff2"}
SECURITY = {"content-security-policy": "frame-ancestors 'none'", "x-frame-options": "DENY",
            "x-content-type-options": "nosniff", "referrer-policy": "no-referrer"}
# What a browser sends (Chromium's own list, brotli last), gzip alone, and nothing.
BROWSER_ENCODINGS = "gzip, deflate, br, zstd"
ASKED = [None, "gzip", BROWSER_ENCODINGS]
COPIES = {"br": ".br", "gzip": ".gz"}
DECODE = {None: lambda data: data, "gzip": gzip.decompress, "br": brotli.decompress}
# How long each kind of file may be kept.
HASHED_CACHE = {"max-age=31536000", "immutable"}
FRESH_CACHE = {"no-cache"}
OTHER_CACHE = {"max-age=86400"}
FRESH = {"", "index.html", "sw.js", "manifest.webmanifest"}
# Printed failures are capped, so that one broken rule does not flood the log; all are counted.
SHOWN_FAILURES = 40


def fail(condition, what):
    if not condition and len(failures) >= SHOWN_FAILURES:
        failures.append(what)
        return False
    return check(condition, what)


class Client:
    """One kept-alive connection to an origin, opened again when the server closes it."""

    def __init__(self, origin):
        parts = urllib.parse.urlsplit(origin)
        self.secure, self.host, self.port = parts.scheme == "https", parts.hostname, parts.port
        self.connection = None

    def connect(self):
        if self.secure:
            context = ssl.create_default_context()
            context.check_hostname, context.verify_mode = False, ssl.CERT_NONE  # the test's own certificate
            return http.client.HTTPSConnection(self.host, self.port, timeout=30, context=context)
        return http.client.HTTPConnection(self.host, self.port, timeout=30)

    def get(self, path, headers=None):
        """(status, headers as an email.message.Message, body); with the headers given and no
        others (no Accept-Encoding unless given)."""
        for attempt in range(2):
            if self.connection is None:
                self.connection = self.connect()
            try:
                self.connection.putrequest("GET", path, skip_accept_encoding=True)
                for name, value in (headers or {}).items():
                    self.connection.putheader(name, value)
                self.connection.endheaders()
                response = self.connection.getresponse()
                body = response.read()
                if response.getheader("Connection", "").lower() == "close":
                    self.close()
                return response.status, response.msg, body
            except (http.client.RemoteDisconnected, ConnectionResetError, BrokenPipeError):
                self.close()
                if attempt:
                    raise
        return None

    def close(self):
        if self.connection is not None:
            self.connection.close()
            self.connection = None


def tokens(message, name):
    """A header's comma-separated values, lower-cased, over all its lines."""
    values = message.get_all(name) or []
    return [token.strip().lower() for value in values for token in value.split(",") if token.strip()]


def media_type(message):
    return (message.get("Content-Type") or "").split(";")[0].strip().lower()


def site_files(site):
    """Every file of the built site but the compressed copies, by its path in the site."""
    found = []
    for folder, _, names in os.walk(site):
        for name in names:
            if os.path.splitext(name)[1] not in (".br", ".gz"):
                found.append(os.path.relpath(os.path.join(folder, name), site))
    return sorted(found)


def worker_files(site):
    """The files the service worker lists (at install, without WebAssembly, and the languages')."""
    with open(os.path.join(site, "sw.js"), encoding="utf-8") as f:
        return sorted(set(re.findall(r'\["([^"]+)", "sha256-', f.read())))


def cache_expected(path):
    name = os.path.basename(path)
    if path in FRESH:
        return FRESH_CACHE
    if site_facts.HASHED.search(name) and name.rsplit(".", 1)[-1] in ("js", "wasm", "woff2", "json"):
        return HASHED_CACHE
    return OTHER_CACHE


def security_headers(e, message):
    for name, value in SECURITY.items():
        got = message.get_all(name) or []
        fail(got == [value], f"{e}: {name} is {got}, expected [{value!r}]")


class Answers:
    """The checks of every file of the site through one form of one server."""

    def __init__(self, server, origin, prefix, site):
        self.server, self.origin, self.prefix, self.site = server, origin, prefix, site
        self.client = Client(origin)
        with open(os.path.join(site, "index.html"), encoding="utf-8") as f:
            self.version = site_facts.version_stated(f.read())
        self.where = f"{server.name} {origin}{prefix}"

    def expected_encoding(self, path, asked):
        compresses = os.path.exists(os.path.join(self.site, path or "index.html") + ".gz")
        if not compresses or asked is None:
            return None
        if asked == BROWSER_ENCODINGS and self.server.brotli:
            return "br"
        return "gzip"

    def every_file(self):
        files = site_files(self.site)
        listed = worker_files(self.site)
        fail(listed, f"{self.where}: the service worker lists no files")
        for name in listed:
            fail(name == "./" or name in files, f"{self.where}: the service worker lists {name}, which the site lacks")
        for path in [""] + files:
            etags = {}
            for asked in ASKED:
                etags[asked] = self.one_file(path, asked)
            if os.path.exists(os.path.join(self.site, path or "index.html") + ".gz"):
                distinct = {etag for etag in etags.values() if etag}
                encodings = {self.expected_encoding(path, asked) for asked in ASKED}
                fail(len(distinct) == len(encodings),
                     f"{self.where}{path}: the encodings {sorted(map(str, encodings))} share ETags: {etags}")

    def one_file(self, path, asked):
        """A file asked for with an Accept-Encoding (and, compressed, with the page's ?v=), its
        answer checked; then the same asked for again conditionally. Returns its ETag."""
        url = self.prefix + path + ("" if asked is None else f"?v={self.version}")
        e = f"{self.where}: {url} [{asked or 'no Accept-Encoding'}]"
        headers = {"Accept-Encoding": asked} if asked else {}
        status, message, body = self.client.get(url, headers)
        if not fail(status == 200, f"{e}: status {status}, expected 200"):
            return None
        local = os.path.join(self.site, path or "index.html")
        extension = local.rsplit(".", 1)[-1]
        fail(media_type(message) == TYPES[extension], f"{e}: type {message.get('Content-Type')!r}, expected {TYPES[extension]}")
        # (Debian's Apache gives .br the language br, Breton.)
        fail(not message.get("Content-Language"), f"{e}: Content-Language {message.get('Content-Language')!r}")
        encoding = self.expected_encoding(path, asked)
        got = message.get("Content-Encoding")
        fail(got == encoding, f"{e}: Content-Encoding {got!r}, expected {encoding!r}")
        vary = tokens(message, "Vary")
        compresses = os.path.exists(local + ".gz")
        if compresses:
            fail(vary.count("accept-encoding") == 1, f"{e}: Vary {message.get_all('Vary')}, expected Accept-Encoding once")
        fail(len(vary) == len(set(vary)), f"{e}: Vary names a header twice: {message.get_all('Vary')}")
        cache = set(tokens(message, "Cache-Control"))
        want = cache_expected(path)
        fail(cache == want, f"{e}: Cache-Control {message.get_all('Cache-Control')}, expected {sorted(want)}")
        security_headers(e, message)
        with open(local, "rb") as f:
            original = f.read()
        try:
            decoded = DECODE.get(got, lambda data: None)(body)
        except Exception as error:  # pylint: disable=broad-except  # a body that does not decode
            decoded = f"does not decode: {error}"
        fail(decoded == original, f"{e}: the body, decoded as {got!r}, is not the build's file "
                                  f"({len(body)} bytes; {decoded if isinstance(decoded, str) else ''})")
        etag, modified = message.get("ETag"), message.get("Last-Modified")
        fail(etag and modified, f"{e}: ETag {etag!r}, Last-Modified {modified!r}")
        for condition in ({"If-None-Match": etag}, {"If-Modified-Since": modified}):
            if not all(condition.values()):
                continue
            status, again, body = self.client.get(url, {**headers, **condition})
            c = f"{e} {next(iter(condition))}"
            fail(status == 304 and not body, f"{c}: status {status} with {len(body)} bytes, expected 304 and none")
            fail(tokens(again, "Vary") == vary, f"{c}: Vary {again.get_all('Vary')}, the answer's {message.get_all('Vary')}")
            fail(again.get("ETag") == etag, f"{c}: ETag {again.get('ETag')!r}, the answer's {etag!r}")
            security_headers(c, again)
        return etag

    def ranges(self):
        """A Range on the module: its own bytes; and on its compressed copy, the copy's bytes
        (206) or the whole copy (200)."""
        name = next(n for n in site_files(self.site) if n.endswith(".wasm"))
        with open(os.path.join(self.site, name), "rb") as f:
            original = f.read()
        url = f"{self.prefix}{name}?v={self.version}"
        status, message, body = self.client.get(url, {"Range": "bytes=0-99"})
        e = f"{self.where}: {url} with Range: bytes=0-99"
        fail(status == 206 and body == original[:100] and message.get("Content-Range") == f"bytes 0-99/{len(original)}",
             f"{e}: status {status}, Content-Range {message.get('Content-Range')!r}, {len(body)} bytes; expected "
             f"206 and the file's first 100 bytes")
        encoding = self.expected_encoding(name, BROWSER_ENCODINGS)
        with open(os.path.join(self.site, name) + COPIES[encoding], "rb") as f:
            copy = f.read()
        status, message, body = self.client.get(url, {"Range": "bytes=0-99", "Accept-Encoding": BROWSER_ENCODINGS})
        e = f"{e} and Accept-Encoding: {BROWSER_ENCODINGS}"
        fail(message.get("Content-Encoding") == encoding, f"{e}: Content-Encoding {message.get('Content-Encoding')!r}")
        # Either is right, and servers differ by version (Debian 12's nginx sends the whole copy,
        # Debian 13's its bytes): the copy's first 100 bytes, or the whole copy.
        partial = status == 206 and body == copy[:100] and message.get("Content-Range") == f"bytes 0-99/{len(copy)}"
        fail(partial or (status == 200 and body == copy),
             f"{e}: status {status}, Content-Range {message.get('Content-Range')!r}, {len(body)} bytes; expected 206 "
             f"and the {encoding} copy's first 100 bytes, or 200 and the whole copy ({len(copy)} bytes)")

    def not_found_and_unlisted(self):
        for missing in ("nothing-here.js", "fonts/nothing.woff2", "lang/xx.00000000.json", "zorbelio.00000000.wasm",
                        "index.htm", "nothing/"):
            url = self.prefix + missing
            status, message, body = self.client.get(url, {"Accept-Encoding": BROWSER_ENCODINGS})
            e = f"{self.where}: {url}"
            fail(status == 404, f"{e}: status {status}, expected 404")
            fail(b"frmMain" not in body, f"{e}: the answer is the page")
            cache = " ".join(tokens(message, "Cache-Control"))
            fail("immutable" not in cache and not re.search(r"max-age=[1-9]", cache),
                 f"{e}: the 404 may be kept: Cache-Control {cache!r}")
            security_headers(e, message)
        for folder in sorted({os.path.dirname(name) for name in site_files(self.site)} - {""}):
            names = [name.encode() for name in os.listdir(os.path.join(self.site, folder))]
            for url in (f"{self.prefix}{folder}", f"{self.prefix}{folder}/"):
                status, message, body = self.client.get(url)
                e = f"{self.where}: {url}"
                security_headers(e, message)
                if status in (301, 302, 307, 308):
                    location = urllib.parse.urljoin(self.origin + url, message.get("Location", ""))
                    fail(location == f"{self.origin}{self.prefix}{folder}/", f"{e}: redirected to {location}")
                    continue
                fail(status in (403, 404), f"{e}: status {status}, expected 403 or 404 (no listing)")
                fail(not any(name in body for name in names), f"{e}: the answer lists the folder")

    def redirected(self):
        """/zorbelio to /zorbelio/, with its query."""
        for query in ("", "?lingua=de"):
            url = self.prefix.rstrip("/") + query
            status, message, _ = self.client.get(url)
            e = f"{self.where}: {url}"
            location = urllib.parse.urljoin(self.origin + url, message.get("Location", ""))
            fail(status in (301, 308) and location == f"{self.origin}{self.prefix}{query}",
                 f"{e}: status {status} to {location!r}, expected a permanent redirect to {self.prefix}{query}")
            security_headers(e, message)

    def run(self):
        self.every_file()
        self.ranges()
        self.not_found_and_unlisted()
        if self.prefix != "/":
            self.redirected()
        self.client.close()


def answers(server, site):
    for origin, prefix in server.forms():
        Answers(server, origin, prefix, site).run()
    if not failures:
        print(f"{server.name}: every file at {[o + p for o, p in server.forms()]} as it must go out "
              f"({'brotli, else gzip' if server.brotli else 'gzip alone'})", flush=True)


def new_version(site, finish_arguments, into):
    """The site's next version, as its build makes it: another address under the table, the
    site finished again and its copies compressed again."""
    new_site = variant_site(site, finish_arguments, into, address=NEW_ADDRESS)
    precompress = os.path.join(TOP, "web", "precompress.py")
    subprocess.run([sys.executable, precompress, new_site, os.path.join(into, "precompressed.stamp")], check=True)
    return new_site


def publish(new_site, folder):
    """A new version put into the served folder as a deploy does: the files whose names carry
    their hash first (beside the old ones, which stay), then the page, the service worker and
    the rest, each whole (written aside and renamed)."""
    def hashed(name):
        return bool(site_facts.HASHED.search(re.sub(r"\.(br|gz)$", "", name)))
    names = [os.path.relpath(os.path.join(d, n), new_site) for d, _, ns in os.walk(new_site) for n in ns]
    for name in sorted(names, key=lambda name: (not hashed(name), name)):
        target = os.path.join(folder, name)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        shutil.copy2(os.path.join(new_site, name), target + ".new")
        os.replace(target + ".new", target)


def worker_settled(page, version):
    """The service worker of a version installed whole and in charge."""
    return page.js_async(script("worker_settled"), site_facts.cache_name(version))


def in_browser(server, site, finish_arguments, updates):
    """A whole turn at each form; through nginx and Apache a new version published while a page
    is open mid-turn; then the server stopped and each form's page reloaded, still playing."""
    forms = [origin + prefix for origin, prefix in server.forms() if origin.startswith("http:")]
    e = f"{server.name} (Chromium)"
    with tempfile.TemporaryDirectory(prefix="zorbelio-hosting-version-", ignore_cleanup_errors=True) as work, \
            ChromiumPage(forms[0]) as page:
        for url in forms:
            page.url = url
            page.open(url=url)
            whole_turn(page)
            controlled(page)
        if updates:
            page.url = forms[0]
            page.open(url=forms[0])
            old = version_of(page)
            page.click_step()
            new_site = new_version(site, finish_arguments, work)
            for folder in getattr(server, "publish_folders", lambda: [server.served])():
                publish(new_site, folder)
            # The open page goes on with its own version to the end of its turn, and a new one.
            play_to_reveal(page, "after a new version was published")
            page.click_step()
            check(page.message() == STEPS[0], f"{e}: the open page's next turn shows {page.message()!r}")
            check(address(page) != NEW_ADDRESS, f"{e}: the open page took the new version's text")
            page.navigate(forms[0])
            page.wait(lambda: address(page) == NEW_ADDRESS and page.started(),
                      f"{e}: the load after the new version shows {address(page)!r}", seconds=30)
            new = version_of(page)
            check(new and new != old, f"{e}: the next load's version is {new}, the old one {old}")
            page.wait(lambda: worker_settled(page, new), f"{e}: the new version's service worker did not take over",
                      seconds=30)
        # Offline: the server gone, each form's page from its service worker.
        server.stop()
        for number, url in enumerate(forms):
            page.url = url
            page.navigate(url)
            page.wait(lambda: page.started(), f"{e}: {url} offline: the page did not start: {page.describe()}", seconds=30)
            if updates and number == 0:
                check(address(page) == NEW_ADDRESS,
                      f"{e}: {url} offline shows {address(page)!r}, not the new version")
            play_to_reveal(page, f"{url} offline")
        errors = page.errors()
        check(not errors, f"{e}: console errors: {errors}")
    if not failures:
        print(f"{e}: a whole turn at {forms}{', a new version published mid-turn' if updates else ''}, "
              "and each played again with the server stopped", flush=True)


def make_servers(name, site):
    """The runs of one entry: (server, whether the browser plays through it, whether a new
    version is published through it)."""
    if name == "nginx":
        runs = [(servers.Nginx(site), False, False)]
        try:
            runs.append((servers.Nginx(site, brotli=True), True, True))
        except servers.Skip as reason:
            print(f"nginx: its brotli form not checked: {reason}", flush=True)
            runs[0] = (runs[0][0], True, True)
        return runs
    if name == "apache":
        return [(servers.Apache(site), True, True)]
    if name == "apache_htaccess":
        return [(servers.Apache(site, htaccess=True), True, False)]
    if name == "caddy":
        return [(servers.Caddy(site), True, False)]
    if name == "lighttpd":
        return [(servers.Lighttpd(site), True, False)]
    sys.exit(__doc__)


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    name, site, finish_arguments = sys.argv[1:]
    if not ChromiumPage.available():
        print("SKIP: Chromium or chromedriver is not installed", flush=True)
        return 77
    if not texts_ready():
        return 1
    # A stop asked for (CTest's timeout, Ctrl+C) still stops the servers and cleans up.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    runs = []
    try:
        try:
            runs = make_servers(name, site)
        except servers.Skip as reason:
            print(f"SKIP: {reason}", flush=True)
            return 77
        for server, plays, updates in runs:
            server.start()
            answers(server, site)
            if plays:
                in_browser(server, site, finish_arguments, updates)
            server.stop()
            # The server's own lines (not those of a request's 404): no warning, no error.
            own = [line for line in server.log_text().splitlines()
                   if not re.search(r', client: |\[client |"request":', line)]
            worrying = [line for line in own if re.search(r'\[(emerg|alert|crit|error|warn)\]|:(crit|error|warn)\]|'
                                                           r'WARNING|\(error\)|"level":"(warn|error)"', line)
                        and not any(re.search(said, line) for said in server.expected_log)]
            check(not worrying, f"{server.name}: its log has warnings or errors: {worrying[:10]}")
    except SetUpFailed as error:
        check(False, str(error))
    except servers.StartFailed as error:
        check(False, str(error))
    finally:
        for server, _, _ in runs:
            if failures:
                print(f"{server.name}'s log:\n{server.log_text()[-3000:]}", flush=True)
            server.close()
    return verdict()


if __name__ == "__main__":
    sys.exit(main())
