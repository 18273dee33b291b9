// SPDX-License-Identifier: GPL-3.0-or-later
// What a browser needs done in JavaScript: keep the page's own files for offline play.
"use strict";
if ("serviceWorker" in navigator) {
  window.addEventListener("load", () => { navigator.serviceWorker.register("sw.js").catch(() => {}); });
}
