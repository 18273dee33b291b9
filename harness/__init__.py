# SPDX-License-Identifier: GPL-3.0-or-later
"""The page driven in real browsers and the site served by real hosts: what the web tests
(tests/web, tests/hosting), the benchmarks (bench/) and scripts/try-host share. It sits
outside tests/ because bench/ and scripts/ use it too, and outside web/, whose files build
the site, because nothing of it ships.

- facts: what the checks know of the program (the page's texts, the languages written right
  to left and those in a script other than Latin, the press interval), read from the build
  and the tree;
- checking: check(), the failures a run has found, SetUpFailed, and the run's verdict;
- closing: what a test starts and must end, ended when its `with` is left (the host, an X
  server; a page is ended so too, by its quit());
- host: the test's own host, the built site with a table of faults set and lifted on demand;
- page: one engine's page, what every check asks of it (Page), and the keys;
- chromium, firefox, webkit: one driver each (ChromiumPage, FirefoxPage, WebKitPage), and
  engines: the three by name;
- xvfb: an X server of the caller's own (xvfb.py, and xvfb.sh for the shell);
- servers: the web servers of hosting/, started from Debian's packages with the shipped
  configurations;
- lighthouse: a run of Lighthouse on the site;
- snippets: the JavaScript that a module runs in a page, read from the js/ folder beside it.

Import it with the tree's top in sys.path: `from harness import facts`.
"""
