// SPDX-License-Identifier: GPL-3.0-or-later
// Before the page's own scripts: when the page is first seen (its `translating` gone), with its
// language and message then, on the page's own clock (from its start).
new MutationObserver((changes, observer) => {
  const root = document.documentElement, shown = document.getElementById('messageShown');
  if (root.classList.contains('translating') || !changes.some((c) => c.oldValue && c.oldValue.includes('translating')))
    return;
  observer.disconnect();
  window.zorbelioSeen = {at: performance.now() / 1000, lang: root.lang, shown: shown && shown.textContent};
}).observe(document.documentElement, {attributes: true, attributeFilter: ['class'], attributeOldValue: true});
