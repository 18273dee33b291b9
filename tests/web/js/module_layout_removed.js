// SPDX-License-Identifier: GPL-3.0-or-later
// The layout the module gave the elements (by id) taken away, its places and its custom
// properties: the page's stylesheet alone lays them out, as in the first frame.
for (const id of arguments[0]) for (const p of ['left', 'right', 'top', 'width', 'height'])
    document.getElementById(id).style.removeProperty(p);
const root = document.documentElement.style;
for (const p of [...root]) if (p.startsWith('--')) root.removeProperty(p);
