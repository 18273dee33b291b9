// SPDX-License-Identifier: GPL-3.0-or-later
// The browser's connection back, as the page sees it.
delete navigator.onLine;
window.dispatchEvent(new Event('online'));
