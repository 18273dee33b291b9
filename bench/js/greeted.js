// SPDX-License-Identifier: GPL-3.0-or-later
// The frame that first has the page's greeting in its own font (before the page's scripts).
const greeting = @GREETINGS@[new URLSearchParams(location.search).get('lingua') || 'it'];
new MutationObserver((_, observer) => {
  const message = document.getElementById('messageShown');
  if (message && message.textContent === greeting) {
    observer.disconnect();
    requestAnimationFrame(() => {
      document.fonts.load(getComputedStyle(message).font, message.textContent).then(() =>
        requestAnimationFrame((frame) => { window.greetedFrame = frame; }));
    });
  }
}).observe(document, {subtree: true, childList: true, characterData: true});
