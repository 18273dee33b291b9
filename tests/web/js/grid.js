// SPDX-License-Identifier: GPL-3.0-or-later
// The grid over the drawn table as a reader is given it: its role, its name, its rows, and its
// cells all inside the canvas.
const t = document.getElementById('table'), rows = t.querySelectorAll(':scope > [role=row]');
const canvas = document.getElementById('tableCanvas').getBoundingClientRect();
const inside = [...t.querySelectorAll('[role=gridcell]')].every(c => {
    const r = c.getBoundingClientRect();
    return r.width > 0 && r.left >= canvas.left - 0.5 && r.right <= canvas.right + 0.5 &&
           r.top >= canvas.top - 0.5 && r.bottom <= canvas.bottom + 0.5; });
return {role: t.getAttribute('role'), name: t.getAttribute('aria-label'), rows: rows.length,
        hidden: t.hidden, inside: inside};
