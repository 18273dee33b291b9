// SPDX-License-Identifier: GPL-3.0-or-later
// Texts drawn on a canvas, for the snippet that follows this one: fontOf(element), the font of
// the element's text at 32 px; picture(font, text, direction), the pixels of a text drawn in
// it (unhinted once `unhinted` is set: a hinter's look at each font's own set of glyphs moves a
// pixel here and there, whatever the glyphs and their places); and drawsMissing(font), whether
// a letter is drawn as the font's missing glyph draws, a box: as a code point no font has
// (U+0378, unassigned) is.
const canvas = document.createElement('canvas'), size = 32;
const context = canvas.getContext('2d', {willReadFrequently: true});
let unhinted = false;
const fontOf = (element) => {
  const style = getComputedStyle(element);
  return `${style.fontStyle} ${style.fontWeight} ${size}px ${style.fontFamily}`;
};
const picture = (font, text, direction) => {
  context.font = font;
  canvas.width = Math.ceil(context.measureText(text).width) + 2 * size;
  canvas.height = 2 * size;
  context.font = font; context.direction = direction; context.textBaseline = 'middle';
  if (unhinted) context.textRendering = 'geometricPrecision';
  context.fillText(text, size, size);
  return context.getImageData(0, 0, canvas.width, canvas.height).data.join();
};
const drawsMissing = (font) => {
  const missing = picture(font, '\u0378', 'ltr');
  return (c) => !/[\s\p{Cf}\p{Cc}]/u.test(c) && picture(font, c, 'ltr') === missing;
};
