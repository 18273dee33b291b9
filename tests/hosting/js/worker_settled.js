// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the service worker of a version (its cache's name) is installed whole and in charge.
const [name, done] = arguments;
caches.has(name).then((kept) => navigator.serviceWorker.getRegistration().then((r) =>
    done(kept && !!r && !!r.active && r.active.state === 'activated' && !r.installing && !r.waiting)),
    () => done(false));
