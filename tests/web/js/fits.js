// SPDX-License-Identifier: GPL-3.0-or-later
// After line_breaks.js: each text of `boxed` (by the box it shows in) put in its box in turn,
// those out of it or broken inside a word; the other controls' boxes; and the choice of
// language: its room, each link, its type beside the message's, whether it scrolls.
const [boxed, ideographs, done] = arguments;
document.fonts.ready.then(() => {
  const misfits = [];
  for (const [id, texts] of Object.entries(boxed)) {
    const box = document.getElementById(id);
    const holder = id === 'Label1' ? document.getElementById('messageShown') : box;
    const was = holder.textContent;
    for (const text of texts) {
      holder.textContent = text;
      const out = box.scrollHeight > box.clientHeight + 1 || box.scrollWidth > box.clientWidth + 1;
      const cut = cuts(holder, ideographs);
      if (out || cut.length)
        misfits.push([id, text.slice(0, 40), cut, box.scrollWidth, box.scrollHeight, box.clientWidth, box.clientHeight]);
    }
    holder.textContent = was;
  }
  const r = (e) => { const b = e.getBoundingClientRect(); return [b.left, b.top, b.width, b.height]; };
  const others = ['Label1', 'Label2', 'Command2', 'Command1'].map((id) => [id, r(document.getElementById(id))]);
  const nav = document.getElementById('languages'), table = r(document.getElementById('tableCanvas'));
  const room = r(nav), style = getComputedStyle(nav);
  const links = [...nav.querySelectorAll('a')].map((a) => ({
    code: new URL(a.href).searchParams.get('lingua'), lang: a.lang, hreflang: a.getAttribute('hreflang'),
    text: a.textContent,
    box: r(a), font: parseFloat(getComputedStyle(a).fontSize), current: a.getAttribute('aria-current') === 'page',
    cut: a.scrollWidth > a.clientWidth + 1 || a.scrollHeight > a.clientHeight + 1}));
  const scrolls = nav.scrollHeight > nav.clientHeight + 1;
  done({misfits, others, links, room, roomIsTable: room.every((v, i) => Math.abs(v - table[i]) < 0.5),
        message: parseFloat(getComputedStyle(document.getElementById('Label1')).fontSize), scrolls,
        scrollable: !scrolls || style.overflowY === 'auto'});
});
