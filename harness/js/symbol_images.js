// SPDX-License-Identifier: GPL-3.0-or-later
// Each cell's symbol as the canvas holds it: a hash of its device pixels within their own bounds,
// and how many are lit (Page.symbol_images).
const canvas = document.getElementById('tableCanvas'), area = canvas.getBoundingClientRect();
const ratio = devicePixelRatio, context = canvas.getContext('2d');
const all = context.getImageData(0, 0, canvas.width, canvas.height).data;
// A region's pixels as getImageData would give them: outside the canvas, transparent.
const region = (x, y, w, h) => {
    const data = new Uint8ClampedArray(w * h * 4);
    for (let row = 0; row < h; row++) {
        if (y + row < 0 || y + row >= canvas.height) continue;
        const from = Math.max(x, 0), to = Math.min(x + w, canvas.width);
        if (to > from) data.set(all.subarray(((y + row) * canvas.width + from) * 4, ((y + row) * canvas.width + to) * 4), (row * w + from - x) * 4);
    }
    return data;
};
// One region's size for every cell (cells differ by a pixel where their edges round).
// Its top leaves out the quarter of a row that the tail of the pictograph above may
// reach (a scorpion's, in the packed rows of a lying phone).
const first = document.getElementById('cell0').getBoundingClientRect();
const edge = Math.ceil(first.height / 30 * 8 * ratio);
const w = Math.floor(first.width * 0.52 * ratio), h = Math.floor(first.height * 22 / 30 * ratio) - edge;
const hashes = [];
for (let n = 0; n < 100; n++) {
    const cell = document.getElementById('cell' + n).getBoundingClientRect();
    const x = Math.round((cell.left - area.left + cell.width * 0.5) * ratio);
    const y = Math.round((cell.top - area.top) * ratio) + edge;
    const data = region(x, y, w, h);
    let left = w, right = -1, top = h, bottom = -1, lit = 0;
    for (let i = 3; i < data.length; i += 4) {
        if (!data[i]) continue;
        const px = (i >> 2) % w, py = Math.floor((i >> 2) / w);
        left = Math.min(left, px); right = Math.max(right, px); top = Math.min(top, py); bottom = Math.max(bottom, py);
        lit++;
    }
    let hash = right - left;
    for (let py = top; py <= bottom; py++)
        for (let px = left; px <= right; px++)
            for (let k = 0; k < 4; k++) hash = (hash * 31 + data[(py * w + px) * 4 + k]) | 0;
    hashes.push([hash, lit]);
}
return hashes;
