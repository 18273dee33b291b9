// SPDX-License-Identifier: GPL-3.0-or-later
// A screenshot's pixels read in the page: the box of the pixels of a colour inside a box.
const [shot, box, colour, tolerance, done] = arguments;
// From the bytes, not an address: the page's Content-Security-Policy loads no data: image.
const bytes = Uint8Array.from(atob(shot), (c) => c.charCodeAt(0));
createImageBitmap(new Blob([bytes], {type: 'image/png'})).then((image) => { try {
    const ratio = image.width / innerWidth, canvas = document.createElement('canvas');
    canvas.width = image.width;
    canvas.height = image.height;
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const x0 = Math.max(0, Math.floor(box[0] * ratio)), y0 = Math.max(0, Math.floor(box[1] * ratio));
    const x1 = Math.min(canvas.width, Math.ceil((box[0] + box[2]) * ratio));
    const y1 = Math.min(canvas.height, Math.ceil((box[1] + box[3]) * ratio));
    const data = context.getImageData(x0, y0, x1 - x0, y1 - y0).data, w = x1 - x0;
    let left = Infinity, top = Infinity, right = -1, bottom = -1;
    for (let i = 0; i < data.length; i += 4) {
        if (Math.abs(data[i] - colour[0]) > tolerance || Math.abs(data[i + 1] - colour[1]) > tolerance ||
            Math.abs(data[i + 2] - colour[2]) > tolerance) continue;
        const x = (i >> 2) % w, y = Math.floor((i >> 2) / w);
        left = Math.min(left, x); right = Math.max(right, x); top = Math.min(top, y); bottom = Math.max(bottom, y);
    }
    done(right < 0 ? null : [(x0 + left) / ratio, (y0 + top) / ratio, (x0 + right + 1) / ratio, (y0 + bottom + 1) / ratio]);
} catch (e) { done('cannot read the screenshot: ' + e); } }, (e) => done('cannot read the screenshot: ' + e));
