// SPDX-License-Identifier: GPL-3.0-or-later
// Each element's place (by id): [id, left, top, width, height, its type's size, its frame's width].
return arguments[0].map(id => {
    const e = document.getElementById(id), r = e.getBoundingClientRect();
    return [id, r.left, r.top, r.width, r.height, getComputedStyle(e).fontSize, getComputedStyle(e).outlineWidth];
})
