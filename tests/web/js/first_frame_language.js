// SPDX-License-Identifier: GPL-3.0-or-later
// Before the page's own scripts: at the first frame the browser draws, whether the page is seen,
// its message and its language.
requestAnimationFrame(() => {
  const main = document.getElementById('frmMain'), shown = document.getElementById('messageShown');
  window.zorbelioFirstFrame = {seen: !!main && getComputedStyle(main).visibility !== 'hidden',
                               text: shown ? shown.textContent : null, lang: document.documentElement.lang};
});
