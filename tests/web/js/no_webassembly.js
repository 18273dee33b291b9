// SPDX-License-Identifier: GPL-3.0-or-later
// Before the page's own scripts: a browser without WebAssembly.
delete globalThis.WebAssembly;
