// SPDX-License-Identifier: GPL-3.0-or-later
// Where a line of a text breaks, in the page: each grapheme's line, from its boxes. A break
// between two letters or digits cuts a word, but for Chinese and Japanese between ideographs
// or kana (never inside a number or a Latin word there). Defines cuts(holder, breaksBetween),
// the places a holder's text is broken inside a word, as [before, after] pairs.
const graphemes = new Intl.Segmenter(undefined, {granularity: 'grapheme'});
const wordy = /[\p{L}\p{N}\p{M}]/u, ideographic = /[\p{scx=Han}\p{scx=Hiragana}\p{scx=Katakana}]/u;
const cuts = (holder, ideographs) => {
  const found = [], range = document.createRange();
  for (const node of holder.childNodes) {
    if (node.nodeType !== Node.TEXT_NODE) continue;
    let before = '', top = null, height = 0;
    for (const {segment, index} of graphemes.segment(node.data)) {
      range.setStart(node, index);
      range.setEnd(node, index + segment.length);
      const box = [...range.getClientRects()].find((r) => r.width > 0 || r.height > 0);
      if (box) {
        if (top !== null && box.top >= top + height / 2 && wordy.test(before) && wordy.test(segment) &&
            !(ideographs && (ideographic.test(before) || ideographic.test(segment))))
          found.push(before + '|' + segment);
        top = box.top;
        height = box.height;
      }
      before = segment;
    }
  }
  return found;
};
