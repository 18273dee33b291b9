// SPDX-License-Identifier: GPL-3.0-or-later
// The module's code as the service worker keeps it, under its hashed name: its size ('size';
// 0 for none, -1 for a failure), or it garbled to 1000 zero bytes ('garble') or dropped
// ('drop'), then true (false for a failure).
const [action, done] = arguments;
(async () => {
  const cache = await caches.open((await caches.keys()).pop());
  const key = (await cache.keys()).find(r => /\/zorbelio\.[0-9a-f]{8}\.wasm$/.test(r.url));
  if (action === 'size') {
    const r = key && await cache.match(key);
    return r ? (await r.arrayBuffer()).byteLength : 0;
  }
  if (action === 'garble') {
    const r = await cache.match(key);
    await cache.put(key, new Response(new Uint8Array(1000), { headers: r.headers }));
  } else {
    await cache.delete(key);
  }
  return true;
})().then(done, () => done(action === 'size' ? -1 : false));
