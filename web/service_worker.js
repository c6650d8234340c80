// Keeps the page's own files, so that the page opens again without a
// network once it has been loaded. The network comes first, so a rebuilt
// page is never hidden behind old copies; the kept copies only answer when
// the network does not. Nothing is fetched from anywhere but the page's own
// address.
'use strict';

const kCache = 'guwen-page';
const kFiles = ['./', 'index.html', 'style.css', 'cell_font.css', 'guwen_engine.js', 'gbk_boundary.js',
    'engine.js', 'page.js', 'fonts/GuwenCell-Regular.woff2'];

self.addEventListener('install', (event) => {
    event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(kFiles)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(self.clients.claim());
});

self.addEventListener('fetch', (event) => {
    const request = event.request;
    if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
    event.respondWith(
        fetch(request)
            .then((response) => {
                if (response.ok) {
                    const copy = response.clone();
                    caches.open(kCache).then((cache) => cache.put(request, copy));
                }
                return response;
            })
            .catch(() => caches.match(request, { ignoreSearch: true })),
    );
});
