// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the service worker is active, with none installing or waiting, and keeps a version.
const done = arguments[0];
navigator.serviceWorker.ready
    .then(r => caches.keys().then(k => done(!r.installing && !r.waiting &&
                                            k.length >= 1 && r.active.state === 'activated')));
