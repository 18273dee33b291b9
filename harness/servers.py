# SPDX-License-Identifier: GPL-3.0-or-later
"""Each web server of hosting/, started for real from Debian's package binary with the
configuration the project ships, only its ports and paths filled in (on a copy), on free
loopback ports, in a folder of its own, and stopped and cleaned away whatever happens.

Run as root (as CI does), a server that can drop to `nobody` itself does (nginx's and Apache's
workers, lighttpd); Caddy, which cannot, is started as `nobody`. As another user, each runs as
that user.

Each Server has its forms (the site at a host's root, under /zorbelio/), each an origin and a
prefix; and the folder it serves (`served`, a copy of the build's site that a test may publish a
new version into).
"""
import os
import pwd
import re
import shutil
import signal
import socket
import subprocess
import tempfile
import time

from harness.facts import TOP
from harness.host import free_port

HOSTING = os.path.join(TOP, "hosting")

AS_ROOT = os.geteuid() == 0
# How long a server may take to listen, on a loaded machine.
START_PATIENCE = 30


class Skip(Exception):
    """The server's package (or a part the configuration needs) is not installed."""


class StartFailed(Exception):
    pass


def shipped(*path):
    with open(os.path.join(HOSTING, *path), encoding="utf-8") as f:
        return f.read()


def filled(text, where, replacements):
    """The shipped text with each of its parts replaced; a part it does not hold fails, so that
    a changed configuration is never tested as something else."""
    for old, new in replacements:
        if old not in text:
            raise StartFailed(f"{where} holds no {old!r} to fill in")
        text = text.replace(old, new)
    return text


def write(path, text):
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def listening(port):
    try:
        with socket.create_connection(("127.0.0.1", port), timeout=1):
            return True
    except OSError:
        return False


class Server:
    name = ""
    brotli = True
    expected_log = []  # the log's warnings that the test itself causes

    def __init__(self, site):
        self.work = tempfile.mkdtemp(prefix=f"zorbelio-{self.name}-")
        os.chmod(self.work, 0o755)
        self.process, self.ports, self.log = None, [], os.path.join(self.work, "server.log")
        self.served = os.path.join(self.work, "site")
        shutil.copytree(site, self.served)

    def writable(self, *parts):
        """A folder of the work's that the server writes into after dropping to nobody."""
        path = os.path.join(self.work, *parts)
        os.makedirs(path, exist_ok=True)
        if AS_ROOT:
            nobody = pwd.getpwnam("nobody")
            os.chown(path, nobody.pw_uid, nobody.pw_gid)
        return path

    # What each server does its own way.
    def configure(self):
        """Writes the configuration for self.ports; returns the command that runs it in the
        foreground, and the keyword arguments of its process."""
        raise NotImplementedError

    def forms(self):
        """[(origin, prefix)]: the site at a host's root, and under /zorbelio/."""
        raise NotImplementedError

    port_count = 2

    def start(self):
        """Started on free ports and listening; a port taken by another program before the
        server could bind it (a test beside this one) is tried once more with others."""
        for attempt in range(3):
            self.ports = [free_port() for _ in range(self.port_count)]
            command, options = self.configure()
            with open(self.log, "ab") as log:
                self.process = subprocess.Popen(command, stdout=log, stderr=subprocess.STDOUT,
                                                stdin=subprocess.DEVNULL, **options)
            deadline = time.monotonic() + START_PATIENCE
            while time.monotonic() < deadline and self.process.poll() is None:
                if all(listening(port) for port in self.ports):
                    # Still there a moment later: the ports are its own, not another program's
                    # that took one first (the server then ends, unable to bind it).
                    time.sleep(0.2)
                    if self.process.poll() is None:
                        return
                time.sleep(0.05)
            self.stop()
            if "in use" not in self.log_text() or attempt == 2:
                raise StartFailed(f"{self.name} did not start on {self.ports} in {START_PATIENCE} s: "
                                  f"{self.log_text()[-3000:]}")

    def log_text(self):
        text = ""
        for path in [self.log] + self.other_logs():
            try:
                with open(path, encoding="utf-8", errors="replace") as f:
                    text += f.read()
            except OSError:
                pass
        return text

    def other_logs(self):
        return []

    def stop(self):
        if self.process is None:
            return
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(timeout=15)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.process = None

    def close(self):
        self.stop()
        shutil.rmtree(self.work, ignore_errors=True)


class Nginx(Server):
    """nginx with zorbelio.conf (a host of its own, on the first port) and, in a plain host on
    the second port as Debian's default site is, zorbelio-location.conf; Debian's nginx.conf's
    http settings (its mime.types, gzip on). Shipped as it is, without the brotli line; with
    `brotli`, that line and the module loaded, and the TLS form on a third port."""
    name = "nginx"
    binary = "/usr/sbin/nginx"
    brotli_module = "/usr/lib/nginx/modules/ngx_http_brotli_static_module.so"

    def __init__(self, site, brotli=False):
        if not os.path.exists(self.binary):
            raise Skip("nginx is not installed (the nginx package)")
        if brotli and not os.path.exists(self.brotli_module):
            raise Skip("libnginx-mod-http-brotli-static is not installed")
        self.brotli = brotli
        self.port_count = 3 if brotli else 2
        super().__init__(site)

    def configure(self):
        conf = os.path.join(self.work, "conf")
        os.makedirs(os.path.join(conf, "snippets"), exist_ok=True)
        site = self.served
        brotli_line = ("#include snippets/zorbelio-brotli.conf;", "include snippets/zorbelio-brotli.conf;")
        for name in ("zorbelio-rules.conf", "zorbelio-headers.conf", "zorbelio-brotli.conf"):
            write(os.path.join(conf, "snippets", name), shipped("nginx", name))
        location = [("alias /usr/share/zorbelio-web/site/;", f"alias {site}/;")] + ([brotli_line] if self.brotli else [])
        write(os.path.join(conf, "snippets", "zorbelio-location.conf"),
              filled(shipped("nginx", "zorbelio-location.conf"), "zorbelio-location.conf", location))
        host = [("listen 127.0.0.1:8080;", f"listen 127.0.0.1:{self.ports[0]};"),
                ("root /usr/share/zorbelio-web/site;", f"root {site};")]
        if self.brotli:
            host.append(brotli_line)
            host += self.tls()
        write(os.path.join(conf, "zorbelio.conf"), filled(shipped("nginx", "zorbelio.conf"), "zorbelio.conf", host))
        temp = self.writable("temp")
        empty = os.path.join(self.work, "empty")
        os.makedirs(empty, exist_ok=True)
        main = "\n".join([
            f"load_module {self.brotli_module};" if self.brotli else "",
            "user nobody nogroup;" if AS_ROOT else "",
            "worker_processes 1;",
            f"pid {self.work}/nginx.pid;",
            "events { worker_connections 256; }",
            "http {",
            # Debian's nginx.conf's own.
            "    sendfile on; tcp_nopush on; types_hash_max_size 2048;",
            "    include /etc/nginx/mime.types;",
            "    default_type application/octet-stream;",
            "    gzip on;",
            "    access_log off;",
            *(f"    {kind}_temp_path {temp}/{kind};" for kind in ("client_body", "proxy", "fastcgi", "uwsgi", "scgi")),
            "    include zorbelio.conf;",
            # A plain host, as Debian's default site is, with the site under /zorbelio/.
            f"    server {{ listen 127.0.0.1:{self.ports[1]}; root {empty}; index index.html;",
            "        location / { try_files $uri $uri/ =404; }",
            "        include snippets/zorbelio-location.conf; }",
            "}", ""])
        write(os.path.join(conf, "nginx.conf"), main)
        return ([self.binary, "-p", self.work, "-c", "conf/nginx.conf", "-e", self.log, "-g", "daemon off;"], {})

    def tls(self):
        """The TLS form, as zorbelio.conf shows it, on the third port, with a certificate made
        here (nginx 1.25.1 and later: `http2 on;`, as its comment says)."""
        key, certificate = (os.path.join(self.work, name) for name in ("key.pem", "certificate.pem"))
        if not os.path.exists(certificate):
            subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=127.0.0.1",
                            "-days", "2", "-keyout", key, "-out", certificate],
                           check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        version = subprocess.run([self.binary, "-v"], capture_output=True, text=True).stderr
        found = re.search(r"nginx/(\d+)\.(\d+)\.(\d+)", version)
        new_http2 = found and tuple(map(int, found.groups())) >= (1, 25, 1)
        listen = f"listen 127.0.0.1:{self.ports[2]} ssl;\n    http2 on;" if new_http2 else \
            f"listen 127.0.0.1:{self.ports[2]} ssl http2;"
        return [("#listen 443 ssl http2;", listen), ("#listen [::]:443 ssl http2;\n", ""),
                ("#ssl_certificate /etc/letsencrypt/live/zorbelio.example/fullchain.pem;",
                 f"ssl_certificate {certificate};"),
                ("#ssl_certificate_key /etc/letsencrypt/live/zorbelio.example/privkey.pem;",
                 f"ssl_certificate_key {key};")]

    def forms(self):
        forms = [(f"http://127.0.0.1:{self.ports[0]}", "/"), (f"http://127.0.0.1:{self.ports[1]}", "/zorbelio/")]
        if self.brotli:
            forms.append((f"https://127.0.0.1:{self.ports[2]}", "/"))
        return forms


# Debian's apache2 package enables these modules at its installation.
APACHE_DEFAULT_MODULES = ["access_compat", "alias", "auth_basic", "authn_core", "authn_file", "authz_core",
                          "authz_host", "authz_user", "autoindex", "deflate", "dir", "env", "filter", "mime",
                          "mpm_event", "negotiation", "reqtimeout", "setenvif", "status"]


class Apache(Server):
    """Apache with a configuration of its own as Debian's apache2.conf is, its default modules
    and those of zorbelio-web.conf's Depends line, and zorbelio-web.conf included: the site
    under /zorbelio/ of every host (the first port), and a host of its own whose DocumentRoot
    is the site's folder (the second port). With `htaccess`: nothing but hosting/apache/htaccess
    as the .htaccess of the site's folder, under exactly the override classes, options and
    modules its header comment names (and mod_autoindex, a host's, which must list nothing),
    the site at a host's root (the first port) and in its folder zorbelio/ (the second)."""
    binary = "/usr/sbin/apache2"

    def __init__(self, site, htaccess=False):
        if not os.path.exists(self.binary) or not os.path.isdir("/etc/apache2/mods-available"):
            raise Skip("Apache is not installed (the apache2 package)")
        self.htaccess = htaccess
        self.name = "apache_htaccess" if htaccess else "apache"
        super().__init__(site)
        if htaccess:
            # The site's folder at a host's root, and a copy in the other host's zorbelio/.
            self.other_host = os.path.join(self.work, "host")
            os.makedirs(self.other_host)
            shutil.copytree(self.served, os.path.join(self.other_host, "zorbelio"))
            for folder in (self.served, os.path.join(self.other_host, "zorbelio")):
                write(os.path.join(folder, ".htaccess"), shipped("apache", "htaccess"))

    @staticmethod
    def header_comment(text):
        lines = []
        for line in text.splitlines():
            if not line.startswith("#"):
                break
            lines.append(line)
        return "\n".join(lines)

    def assumed(self):
        """What the .htaccess's comment says it needs: its modules, its AllowOverride and Options lines."""
        comment = self.header_comment(shipped("apache", "htaccess"))
        modules = sorted(set(re.findall(r"\bmod_(\w+)", comment)))
        override = re.search(r"^#\s+(AllowOverride [^\n]+?)\s*$", comment, re.M)
        options = re.search(r"^#\s+(Options \w+)", comment, re.M)
        if not modules or not override or not options:
            raise StartFailed("the .htaccess's comment names no modules, AllowOverride or Options line")
        return modules, override.group(1), options.group(1)

    def configure(self):
        run = self.writable("run")
        lines = [f"ServerRoot {self.work}", f"DefaultRuntimeDir {run}", f"PidFile {run}/apache2.pid",
                 f"ErrorLog {self.log}", "LogLevel warn", "ServerName 127.0.0.1",
                 f"Listen 127.0.0.1:{self.ports[0]}", f"Listen 127.0.0.1:{self.ports[1]}"]
        if AS_ROOT:
            lines += ["User nobody", "Group nogroup"]
        if self.htaccess:
            modules, override, options = self.assumed()
            # And the host's own: its MPM, its access rule, and its listing of folders, which
            # must list nothing here.
            modules = ["mpm_event", "authz_core", "autoindex"] + [m for m in modules if m not in ("authz_core", "autoindex")]
        else:
            depends = re.match(r"# Depends: (.*)\n", shipped("apache", "zorbelio-web.conf"))
            if not depends:
                raise StartFailed("zorbelio-web.conf's first line is not its `# Depends:` line")
            modules = APACHE_DEFAULT_MODULES + [m for m in depends.group(1).split() if m not in APACHE_DEFAULT_MODULES]
        for module in modules:
            lines.append(f"Include /etc/apache2/mods-available/{module}.load")
            if os.path.exists(f"/etc/apache2/mods-available/{module}.conf"):
                lines.append(f"Include /etc/apache2/mods-available/{module}.conf")
        empty = os.path.join(self.work, "empty")
        os.makedirs(empty, exist_ok=True)
        if self.htaccess:
            # The host's folders as a shared host gives them: listing on, and the .htaccess
            # allowed exactly what its comment asks for.
            lines += [f"<Directory {self.work}>", f"    Options Indexes {options.split()[1]}", f"    {override}",
                      "    Require all granted", "</Directory>", "AccessFileName .htaccess",
                      f"DocumentRoot {self.served}",
                      f"<VirtualHost 127.0.0.1:{self.ports[1]}>", f"    DocumentRoot {self.other_host}", "</VirtualHost>"]
        else:
            htaccess = os.path.join(self.work, "htaccess")
            write(htaccess, shipped("apache", "htaccess"))
            conf = filled(shipped("apache", "zorbelio-web.conf"), "zorbelio-web.conf", [
                ("Alias /zorbelio /usr/share/zorbelio-web/site", f"Alias /zorbelio {self.served}"),
                ("<Directory /usr/share/zorbelio-web/site>", f"<Directory {self.served}>"),
                ("Include /usr/share/zorbelio-web/apache/htaccess", f"Include {htaccess}")])
            write(os.path.join(self.work, "zorbelio-web.conf"), conf)
            # Debian's apache2.conf's own folders and rules, and its security.conf.
            lines += ["<Directory />", "    Options FollowSymLinks", "    AllowOverride None", "    Require all denied",
                      "</Directory>", f"<Directory {empty}>", "    Options Indexes FollowSymLinks",
                      "    AllowOverride None", "    Require all granted", "</Directory>",
                      "AccessFileName .htaccess", '<FilesMatch "^\\.ht">', "    Require all denied", "</FilesMatch>",
                      "Include /etc/apache2/conf-available/security.conf",
                      f"DocumentRoot {empty}",
                      f"<VirtualHost 127.0.0.1:{self.ports[1]}>", f"    DocumentRoot {self.served}", "</VirtualHost>",
                      f"Include {self.work}/zorbelio-web.conf"]
        write(os.path.join(self.work, "apache2.conf"), "\n".join(lines) + "\n")
        return ([self.binary, "-d", self.work, "-f", os.path.join(self.work, "apache2.conf"), "-DFOREGROUND"], {})

    def forms(self):
        if self.htaccess:
            return [(f"http://127.0.0.1:{self.ports[0]}", "/"), (f"http://127.0.0.1:{self.ports[1]}", "/zorbelio/")]
        return [(f"http://127.0.0.1:{self.ports[1]}", "/"), (f"http://127.0.0.1:{self.ports[0]}", "/zorbelio/")]

    def publish_folders(self):
        return [self.served] + ([os.path.join(self.other_host, "zorbelio")] if self.htaccess else [])


class Caddy(Server):
    """Caddy with the Caddyfile: its host of its own on the first port, and the other host with
    the site under /zorbelio/ on the second, both as plain HTTP; a global block of the test's
    own turns the admin endpoint off (no port shared with another test)."""
    name = "caddy"
    binary = "/usr/bin/caddy"
    expected_log = [r'"msg":"admin endpoint disabled"', r'"msg":"exiting;.*"signal":"SIGTERM"']

    def __init__(self, site):
        if not os.path.exists(self.binary):
            raise Skip("Caddy is not installed (the caddy package)")
        super().__init__(site)

    def configure(self):
        home = self.writable("home")
        text = filled(shipped("caddy", "Caddyfile"), "Caddyfile", [
            ("\nzorbelio.example {", f"\nhttp://127.0.0.1:{self.ports[0]} {{"),
            ("\nexample.org {", f"\nhttp://127.0.0.1:{self.ports[1]} {{"),
            ("root * /usr/share/zorbelio-web/site", f"root * {self.served}")])
        write(os.path.join(self.work, "Caddyfile"), "{\n\tadmin off\n}\n\n" + text)
        environment = dict(os.environ, HOME=home, XDG_DATA_HOME=os.path.join(home, "data"),
                           XDG_CONFIG_HOME=os.path.join(home, "config"))
        options = {"env": environment, "cwd": home}
        if AS_ROOT:
            options.update(user="nobody", group="nogroup", extra_groups=[])
        return ([self.binary, "run", "--config", os.path.join(self.work, "Caddyfile"), "--adapter", "caddyfile"], options)

    def forms(self):
        return [(f"http://127.0.0.1:{self.ports[0]}", "/"), (f"http://127.0.0.1:{self.ports[1]}", "/zorbelio/")]


class Lighttpd(Server):
    """lighttpd with a configuration as Debian's lighttpd.conf is (its modules, its parsing
    options, its types from /etc/mime.types) and 50-zorbelio-web.conf included: the host of
    its own on the first port, the site under /zorbelio/ of the other on the second."""
    name = "lighttpd"
    binary = "/usr/sbin/lighttpd"

    def __init__(self, site):
        if not os.path.exists(self.binary):
            raise Skip("lighttpd is not installed (the lighttpd package)")
        if not os.path.exists("/usr/lib/lighttpd/mod_magnet.so"):
            raise Skip("lighttpd-modules-lua is not installed (mod_magnet, which 50-zorbelio-web.conf needs)")
        super().__init__(site)

    def configure(self):
        logs = self.writable("logs")
        self.error_log = os.path.join(logs, "error.log")
        script = os.path.join(self.work, "zorbelio-web.lua")
        write(script, shipped("lighttpd", "zorbelio-web.lua"))
        conf = filled(shipped("lighttpd", "50-zorbelio-web.conf"), "50-zorbelio-web.conf", [
            ('"/usr/share/zorbelio-web/lighttpd/zorbelio-web.lua"', f'"{script}"'),
            ('"/usr/share/zorbelio-web/site/"', f'"{self.served}/"'),
            ('"/usr/share/zorbelio-web/site"', f'"{self.served}"'),
            ('$HTTP["host"] == "zorbelio.example"', f'$HTTP["host"] == "127.0.0.1:{self.ports[0]}"')])
        write(os.path.join(self.work, "50-zorbelio-web.conf"), conf)
        empty = os.path.join(self.work, "empty")
        os.makedirs(empty, exist_ok=True)
        main = "\n".join([
            'server.modules = ( "mod_indexfile", "mod_access", "mod_alias", "mod_redirect" )',
            f'server.document-root = "{empty}"',
            f'server.errorlog = "{self.error_log}"',
            f'server.pid-file = "{logs}/lighttpd.pid"',
            *(['server.username = "nobody"', 'server.groupname = "nogroup"'] if AS_ROOT else []),
            'server.bind = "127.0.0.1"',
            f"server.port = {self.ports[0]}",
            f'$SERVER["socket"] == "127.0.0.1:{self.ports[1]}" {{ }}',
            'server.http-parseopts = ( "header-strict" => "enable", "host-strict" => "enable", '
            '"host-normalize" => "enable", "url-normalize-unreserved" => "enable", "url-normalize-required" => "enable", '
            '"url-ctrls-reject" => "enable", "url-path-2f-decode" => "enable", "url-path-dotseg-remove" => "enable" )',
            'index-file.names = ( "index.php", "index.html" )',
            'url.access-deny = ( "~", ".inc" )',
            'static-file.exclude-extensions = ( ".php", ".pl", ".fcgi" )',
            'include_shell "/usr/share/lighttpd/create-mime.conf.pl"',
            f'include "{self.work}/50-zorbelio-web.conf"',
            'server.modules += ( "mod_dirlisting", "mod_staticfile" )', ""])
        write(os.path.join(self.work, "lighttpd.conf"), main)
        return ([self.binary, "-D", "-f", os.path.join(self.work, "lighttpd.conf")], {})

    def other_logs(self):
        return [getattr(self, "error_log", "")]

    def forms(self):
        return [(f"http://127.0.0.1:{self.ports[0]}", "/"), (f"http://127.0.0.1:{self.ports[1]}", "/zorbelio/")]
