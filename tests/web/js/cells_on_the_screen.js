// SPDX-License-Identifier: GPL-3.0-or-later
// Where each cell is drawn, in the screen's pixels (Firefox's): [its name, left, top, width, height].
return [...document.querySelectorAll('#table [role=gridcell]')].map(c => {
    const r = c.getBoundingClientRect();
    return [c.textContent, Math.round(mozInnerScreenX + r.left), Math.round(mozInnerScreenY + r.top),
            Math.round(r.width), Math.round(r.height)]; })
