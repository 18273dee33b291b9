// SPDX-License-Identifier: GPL-3.0-or-later
// The places the module gave the elements (by id) taken away: the first frame's style alone places them.
for (const id of arguments[0]) for (const p of ['left', 'top', 'width', 'height'])
    document.getElementById(id).style.removeProperty(p);
