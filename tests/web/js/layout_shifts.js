// SPDX-License-Identifier: GPL-3.0-or-later
// The page's layout shifts so far, and those of the next 300 ms.
const done = arguments[arguments.length - 1];
new PerformanceObserver(() => {}).observe({type: 'layout-shift', buffered: true});
setTimeout(() => done(performance.getEntriesByType('layout-shift').map(e => e.value)), 300);
