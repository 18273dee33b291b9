// SPDX-License-Identifier: GPL-3.0-or-later
// What the page shows and says, for a failure's report.
const text = (id) => { const e = document.getElementById(id); return e ? e.textContent : null; };
const main = document.getElementById('frmMain');
return {url: location.href, shown: text('messageShown'), spoken: text('messageSpoken'),
        busy: main ? main.hasAttribute('aria-busy') : null, caption: text('Command2'),
        takenOver: typeof window.zorbelioTakeOver === 'undefined'};
