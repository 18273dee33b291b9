// SPDX-License-Identifier: GPL-3.0-or-later
// Every PNG icon the manifest names, and the page's own for a home screen: [its address, its
// stated size, its size as loaded (or 'missing')].
const done = arguments[arguments.length - 1];
const size = (src) => new Promise((resolve) => {
    const image = new Image();
    image.onload = () => resolve(`${image.naturalWidth}x${image.naturalHeight}`);
    image.onerror = () => resolve('missing');
    image.src = src;
});
fetch('manifest.webmanifest').then((r) => r.json()).then(async (manifest) => {
    const touch = document.querySelector('link[rel=apple-touch-icon]').getAttribute('href');
    const named = [...manifest.icons.filter((i) => i.type === 'image/png'), {src: touch, sizes: '180x180'}];
    done(await Promise.all(named.map(async (i) => [i.src, i.sizes, await size(i.src)])));
});
