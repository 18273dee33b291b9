// SPDX-License-Identifier: GPL-3.0-or-later
// The paths the service worker keeps, as its caches hold them.
const done = arguments[0];
caches.keys().then((names) => Promise.all(names.map((name) => caches.open(name).then((cache) => cache.keys()))))
  .then((all) => done(all.flat().map((request) => new URL(request.url).pathname)), () => done(null));
