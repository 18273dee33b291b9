// SPDX-License-Identifier: GPL-3.0-or-later
// The page's language as it shows it: <html lang> and dir, the title, the live region, the
// choice of language's name and its link marked current, and whether it is still translating.
return {lang: document.documentElement.lang, dir: document.documentElement.dir || 'ltr',
    title: document.title, spoken: document.getElementById('messageSpoken').textContent,
    choice: document.getElementById('languages').getAttribute('aria-label'),
    current: [...document.querySelectorAll('#languages [aria-current]')].map(a => a.hreflang),
    translating: document.documentElement.classList.contains('translating')}
