// SPDX-License-Identifier: GPL-3.0-or-later
// The service worker asked for again, as a page asks for it: then how many versions it keeps.
const done = arguments[0];
navigator.serviceWorker.getRegistration().then(r => r.update())
    .then(() => caches.keys()).then(k => done(k.length), () => done(0));
