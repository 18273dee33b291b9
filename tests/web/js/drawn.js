// SPDX-License-Identifier: GPL-3.0-or-later
// After text_pictures.js: each text (with the id of the element that shows it) drawn on a
// canvas in that element's font, unhinted: its picture, and its letters drawn as missing-glyph
// boxes.
const [texts, done] = arguments;
document.fonts.ready.then(() => {
  unhinted = true;
  const pictures = {}, boxes = [];
  for (const [id, text] of texts) {
    const element = document.getElementById(id), font = fontOf(element), missing = drawsMissing(font);
    for (const c of new Set(text)) {
      if (missing(c)) boxes.push([id, c]);
    }
    pictures[text] = picture(font, text, getComputedStyle(element).direction);
  }
  done({pictures, boxes});
});
