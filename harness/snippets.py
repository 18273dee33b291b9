# SPDX-License-Identifier: GPL-3.0-or-later
"""The JavaScript a module runs in a page, each snippet a .js file of the js/ folder beside the
module, read at its first use. A snippet is a function's body given `arguments`, as a
WebDriver script is (one that ends by calling its last argument, for js_async), or a script
run before the page's own, as its first line says."""
import functools
import os


def beside(module_file):
    """The snippets of the js/ folder beside a module (its __file__), by name: script("ink")
    is js/ink.js's text."""
    folder = os.path.join(os.path.dirname(os.path.abspath(module_file)), "js")

    @functools.cache
    def script(name):
        with open(os.path.join(folder, f"{name}.js"), encoding="utf-8") as f:
            return f.read()

    return script
