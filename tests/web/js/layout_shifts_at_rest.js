// SPDX-License-Identifier: GPL-3.0-or-later
// The page's layout shifts, once the revealed symbol's motion is at rest.
const done = arguments[arguments.length - 1], label = document.getElementById('lblResult');
const rest = () => label.style.transform ? requestAnimationFrame(rest) :
    setTimeout(() => done(performance.getEntriesByType('layout-shift').map(e => e.value)), 100);
rest();
