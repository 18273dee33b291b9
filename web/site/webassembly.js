// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the browser runs WebAssembly, as the boot script and the service worker both ask (an
// expression): without it, both take the module compiled to JavaScript. The page's writer puts
// it in without these lines.
typeof WebAssembly === "object" && typeof WebAssembly.instantiate === "function"
