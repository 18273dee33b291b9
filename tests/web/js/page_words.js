// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the page shows or says now: what it shows, the title, the description and every
// accessible name it gives.
return [document.title, document.body.innerText, document.querySelector('meta[name=description]').content,
        ...[...document.querySelectorAll('[aria-label]')].map((e) => e.getAttribute('aria-label'))].join('\n');
