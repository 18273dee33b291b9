// SPDX-License-Identifier: GPL-3.0-or-later
// After text_pictures.js: each text's letters drawn on a canvas in the font of the element that
// shows it, from the page's own faces, those drawn as missing-glyph boxes. And where a script
// shapes its letters together (Arabic joins them; Devanagari makes a conjunct of a consonant
// after a virama), the text drawn with a zero-width non-joiner between them (which asks for
// them apart) is another picture than the text itself: else they are drawn apart, unshaped.
const [shown, names, done] = arguments;
document.fonts.ready.then(() => {
  const apart = [/(\p{Script=Arabic}\p{M}*)(?=\p{Script=Arabic})/gu, /(\u094D)(?=\p{Script=Devanagari})/gu];
  const boxes = [], unshaped = [];
  const inFont = (element, texts) => {
    const style = getComputedStyle(element), font = fontOf(element), missing = drawsMissing(font);
    for (const text of texts) {
      for (const c of new Set(text)) {
        if (missing(c)) boxes.push([element.id || element.lang, c, c.codePointAt(0).toString(16)]);
      }
      const separated = apart.reduce((t, letters) => t.replace(letters, '$1\u200c'), text);
      if (separated !== text && picture(font, text, style.direction) === picture(font, separated, style.direction))
        unshaped.push([element.id || element.lang, text.slice(0, 30)]);
    }
  };
  for (const [id, texts] of Object.entries(shown)) inFont(document.getElementById(id), texts);
  for (const a of document.querySelectorAll('#languages a')) inFont(a, [names[a.hreflang] || '']);
  done({boxes, unshaped});
});
