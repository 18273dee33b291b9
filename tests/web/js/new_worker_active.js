// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the service worker that controls the page now is active, with none installing or waiting.
const done = arguments[0];
navigator.serviceWorker.ready
    .then(r => done(r.active.scriptURL && !r.installing && !r.waiting && r.active.state === 'activated'));
