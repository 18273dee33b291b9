// SPDX-License-Identifier: GPL-3.0-or-later
// A browser that has lost its connection, as the page sees it.
Object.defineProperty(navigator, 'onLine', { get: () => false, configurable: true });
