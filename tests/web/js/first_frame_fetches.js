// SPDX-License-Identifier: GPL-3.0-or-later
// Before the page's own scripts: every fetch it makes, and at the frame in which it is first
// seen (in its rendering steps, before that frame's paint, after which the page fetches what
// comes after its first frame), what it had fetched, and the faces it had.
(() => {
  const fetched = [], fetch = window.fetch;
  window.fetch = (input, init) => {
    fetched.push(new URL(typeof input === 'string' ? input : input.url, location.href).pathname);
    return fetch.call(window, input, init);
  };
  (function watch() {
    requestAnimationFrame(() => {
      const main = document.getElementById('frmMain'), shown = document.getElementById('messageShown');
      if (!main || getComputedStyle(main).visibility === 'hidden') return watch();
      window.zorbelioFirstFrame = {text: shown.textContent, fetched: [...fetched],
        faces: [...document.fonts].filter((f) => f.status === 'loaded').map((f) => f.family)};
    });
  })();
})();
