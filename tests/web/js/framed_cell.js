// SPDX-License-Identifier: GPL-3.0-or-later
// The focused cell's frame against the canvas's pixels: the white number's pixels in the
// frame's row, from half a cell before the frame to half a cell after it (all of them must lie
// in the frame's left half), and the frame's style.
const r = document.activeElement.getBoundingClientRect();
const canvas = document.getElementById('tableCanvas').getBoundingClientRect();
const outline = getComputedStyle(document.activeElement);
const ratio = devicePixelRatio;
const x0 = Math.round((r.left - canvas.left - r.width / 2) * ratio), w = Math.round(1.5 * r.width * ratio);
const y0 = Math.round((r.top - canvas.top) * ratio), h = Math.round(r.height * ratio);
const data = document.getElementById('tableCanvas').getContext('2d').getImageData(x0, y0, w, h).data;
let white = 0, first = w, last = -1;
for (let i = 0; i < data.length; i += 4) {
    if (!(data[i] === 255 && data[i + 1] === 255 && data[i + 2] === 255 && data[i + 3] === 255)) continue;
    const x = (i >> 2) % w;
    white++; first = Math.min(first, x); last = Math.max(last, x);
}
const frameLeft = Math.round(r.width / 2 * ratio), frameMiddle = frameLeft + Math.round(r.width / 2 * ratio);
return {white, inside: first >= frameLeft && last < frameMiddle, first, last, frameLeft, frameMiddle,
        outline: [outline.outlineStyle, outline.outlineColor]};
