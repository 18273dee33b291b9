// SPDX-License-Identifier: GPL-3.0-or-later
// The service worker asked for again, as a page asks for it: whether it was.
const done = arguments[0];
navigator.serviceWorker.getRegistration().then(r => r.update())
    .then(() => done(true), () => done(false));
