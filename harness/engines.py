# SPDX-License-Identifier: GPL-3.0-or-later
"""The three engines' pages, by the name each entry of the web tests gives its engine."""
from harness.chromium import ChromiumPage
from harness.firefox import FirefoxPage
from harness.webkit import WebKitPage

ENGINES = {"chromium": ChromiumPage, "firefox": FirefoxPage, "webkit": WebKitPage}
