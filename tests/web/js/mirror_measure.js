// SPDX-License-Identifier: GPL-3.0-or-later
// The boxes a mirrored page moves, as the page has them: each control's, the grid's and the
// choice's room, each cell's from the canvas's corner, each link's; the right edge of each of
// the message's lines; the revealed symbol's box, shown for the measure.
const r = (e) => { const b = e.getBoundingClientRect(); return [b.left, b.top, b.width, b.height]; };
const result = document.getElementById('lblResult');
result.hidden = false;
result.textContent = 'Y';
const boxes = Object.fromEntries(['Command2', 'Command1', 'Label1', 'Label2', 'lblResult', 'tableCanvas', 'table',
                                  'languages'].map((id) => [id, r(document.getElementById(id))]));
result.textContent = '';
result.hidden = true;
const canvas = boxes.tableCanvas;
const cells = [...document.querySelectorAll('#table [role=gridcell]')].map((c) => {
    const [x, y, w, h] = r(c); return [x - canvas[0], y - canvas[1], w, h]; });
const links = [...document.querySelectorAll('#languages a')].map((a) => [a.hreflang, r(a)]);
const range = document.createRange();
range.selectNodeContents(document.getElementById('messageShown'));
const lines = {};
for (const b of range.getClientRects()) lines[Math.round(b.top)] = Math.max(lines[Math.round(b.top)] || 0, b.right);
return {boxes, cells, links, lines: Object.values(lines), dir: document.documentElement.dir,
        align: getComputedStyle(document.getElementById('Label1')).textAlign};
