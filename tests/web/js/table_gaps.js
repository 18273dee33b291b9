// SPDX-License-Identifier: GPL-3.0-or-later
// The drawn table's closest gaps from the canvas's pixels, in CSS pixels: between the ink of a
// cell's pictograph and that of the cell below it (the longest run of rows without pictograph
// ink in the cell's column, from the one's middle to the other's), and between a number's ink
// and its own pictograph's (along the cell's row, past the number's leading space, where the
// last column's widest pictographs may reach); with the table's font. A pixel is ink where
// the text covers half of it or more.
const canvas = document.getElementById('tableCanvas'), area = canvas.getBoundingClientRect();
const ratio = canvas.width / area.width, font = parseFloat(canvas.style.fontSize);
const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
const inked = (x, y) => data[4 * (y * canvas.width + x) + 3] >= 128;
const yellow = (x, y) => inked(x, y) && data[4 * (y * canvas.width + x) + 2] < 128;
const white = (x, y) => inked(x, y) && data[4 * (y * canvas.width + x) + 2] >= 128;
const box = (n) => {
    const r = document.getElementById('cell' + n).getBoundingClientRect();
    return [Math.round((r.left - area.left) * ratio), Math.round((r.top - area.top) * ratio),
            Math.round(r.width * ratio), Math.round(r.height * ratio)];
};
let rows = Infinity, inCell = Infinity;
for (let n = 0; n < 100; ++n) {
    const [x, y, w] = box(n), middle = Math.round(0.64 * font * ratio);
    if (n + 6 < 100) {
        const below = box(n + 6)[1];
        let run = 0, longest = 0;
        for (let row = y + middle; row <= below + middle && row < canvas.height; ++row) {
            let any = false;
            for (let col = x; col < Math.min(x + w, canvas.width) && !any; ++col) any = yellow(col, row);
            run = any ? 0 : run + 1;
            longest = Math.max(longest, run);
        }
        rows = Math.min(rows, longest / ratio);
    }
    let numberRight = -1, symbolLeft = Infinity;
    const from = x + Math.round(0.3 * font * ratio);
    for (let row = y + Math.round(0.2 * font * ratio); row < y + Math.round(0.9 * font * ratio); ++row)
        for (let col = x; col < Math.min(x + w, canvas.width); ++col) {
            if (white(col, row)) numberRight = Math.max(numberRight, col);
            else if (col >= from && yellow(col, row)) symbolLeft = Math.min(symbolLeft, col);
        }
    if (numberRight >= 0 && symbolLeft < Infinity) inCell = Math.min(inCell, (symbolLeft - numberRight - 1) / ratio);
}
return {font, ratio, rows, inCell};
