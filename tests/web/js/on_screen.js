// SPDX-License-Identifier: GPL-3.0-or-later
// The controls' boxes, the message's type, and whether the page scrolls.
const r = id => { const b = document.getElementById(id).getBoundingClientRect(); return [b.left, b.top, b.width, b.height]; };
return {boxes: Object.fromEntries(['Command2', 'Command1', 'Label1', 'Label2', 'tableCanvas'].map(id => [id, r(id)])),
        message: parseFloat(getComputedStyle(document.getElementById('Label1')).fontSize),
        scrolls: document.scrollingElement.scrollHeight > innerHeight || document.scrollingElement.scrollWidth > innerWidth};
