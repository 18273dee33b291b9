// SPDX-License-Identifier: GPL-3.0-or-later
// ESCI clicked: the ended line's box as ESCI makes it, and three frames later.
const done = arguments[arguments.length - 1];
const box = () => { const e = document.getElementById('ended'); if (!e) return null;
                    const b = e.getBoundingClientRect(); return [b.left, b.top, b.width, b.height]; };
document.getElementById('Command1').click();
const first = box();
requestAnimationFrame(() => requestAnimationFrame(() => requestAnimationFrame(() => done([first, box()]))));
