// SPDX-License-Identifier: GPL-3.0-or-later
// The drawn table's type, from the canvas's pixels: the digits' height (number 54's ink) and the
// pictograph's beside it (its ink's width and height), in CSS pixels.
const canvas = document.getElementById('tableCanvas'), area = canvas.getBoundingClientRect();
const ratio = devicePixelRatio, context = canvas.getContext('2d');
const cell = document.getElementById('cell54').getBoundingClientRect();
const ink = (from, to) => {
  const x = Math.round((cell.left - area.left + cell.width * from) * ratio), w = Math.round(cell.width * (to - from) * ratio);
  const y = Math.round((cell.top - area.top) * ratio), h = Math.round(cell.height * ratio);
  const data = context.getImageData(x, y, w, h).data;
  let left = w, right = -1, top = h, bottom = -1;
  for (let i = 3; i < data.length; i += 4) {
    if (data[i] < 128) continue;
    const px = (i >> 2) % w, py = Math.floor((i >> 2) / w);
    left = Math.min(left, px); right = Math.max(right, px); top = Math.min(top, py); bottom = Math.max(bottom, py);
  }
  return right < 0 ? [0, 0] : [(right - left + 1) / ratio, (bottom - top + 1) / ratio];
};
return {digits: ink(0, 0.5)[1], pictograph: ink(0.5, 1)};
