// Keeps the page's own files, so that the page opens again without a
// network once it has been loaded, and the slices of the cell font it has
// shown, so that it draws those characters offline as well.
//
// The page's files: the network comes first, so a rebuilt page is never
// hidden behind old copies; the kept copies only answer when the network
// does not. The slices are named after their contents, so a kept slice is
// never out of date: it answers before the network, and a slice not kept
// yet is fetched and kept. Nothing is fetched from anywhere but the page's
// own address.
'use strict';

const kPageCache = 'guwen-page-2';
const kFontCache = 'guwen-font-slices';
const kFiles = ['./', 'index.html', 'style.css', 'cell_font.css', 'cell_font_slices.css', 'cell_font_guard.js',
    'guwen_engine.js', 'guwen_engine.wasm', 'gbk_boundary.js', 'engine.js', 'picture.js', 'page.js', 'offline.js',
    'manifest.webmanifest', 'icons/icon-32.png', 'icons/icon-192.png'];

const isSlice = (url) => /\/fonts\/[^/]+\.woff2$/.test(new URL(url).pathname);

// The page has just fetched these files; the browser's own cache still
// holds them, so keeping them costs no second download where it can.
function keep(cacheName, urls) {
    return caches.open(cacheName).then((cache) => Promise.all(urls.map((url) =>
        cache.match(url).then((kept) => kept || fetch(url, { cache: 'force-cache' }).then((response) => {
            if (response.ok) return cache.put(url, response);
            return undefined;
        })))));
}

self.addEventListener('install', (event) => {
    event.waitUntil(keep(kPageCache, kFiles).then(() => self.skipWaiting()));
});

// Drops the caches of older pages (the whole font of before the slices)
// and the slices the current page no longer names.
async function dropOld() {
    for (const name of await caches.keys()) {
        if (name !== kPageCache && name !== kFontCache) await caches.delete(name);
    }
    const rules = await caches.match('cell_font_slices.css');
    if (!rules) return;
    const named = new Set(Array.from((await rules.text()).matchAll(/url\("([^"]+)"\)/g),
        ([, address]) => new URL(address, self.registration.scope).href));
    const fonts = await caches.open(kFontCache);
    for (const request of await fonts.keys()) {
        if (!named.has(request.url)) await fonts.delete(request);
    }
}

self.addEventListener('activate', (event) => {
    event.waitUntil(dropOld().then(() => self.clients.claim()));
});

// The slices the page fetched before this worker took charge of it.
self.addEventListener('message', (event) => {
    const urls = (event.data && event.data.keep) || [];
    const own = urls.filter((url) => new URL(url).origin === self.location.origin && isSlice(url));
    event.waitUntil(keep(kFontCache, own));
});

function sliceFirst(request) {
    return caches.open(kFontCache).then((cache) => cache.match(request).then((kept) => kept || fetch(request)
        .then((response) => {
            if (response.ok) cache.put(request, response.clone());
            return response;
        })));
}

function networkFirst(request) {
    return fetch(request)
        .then((response) => {
            if (response.ok) {
                const copy = response.clone();
                caches.open(kPageCache).then((cache) => cache.put(request, copy));
            }
            return response;
        })
        .catch(() => caches.match(request, { ignoreSearch: true }));
}

self.addEventListener('fetch', (event) => {
    const request = event.request;
    if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
    event.respondWith(isSlice(request.url) ? sliceFirst(request) : networkFirst(request));
});
