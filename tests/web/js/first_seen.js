// SPDX-License-Identifier: GPL-3.0-or-later
// Before the page's own scripts: until the page is first seen, its message, its language and
// the faces that have come.
(function watch() {
  requestAnimationFrame(() => {
    const main = document.getElementById('frmMain'), shown = document.getElementById('messageShown');
    if (!main || getComputedStyle(main).visibility === 'hidden') return watch();
    window.zorbelioFirstSeen = {text: shown.textContent, lang: document.documentElement.lang,
      loaded: [...document.fonts].filter((f) => f.status === 'loaded').map((f) => f.family)};
  });
})();
