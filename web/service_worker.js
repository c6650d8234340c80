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
//
// Cache Storage belongs to the whole origin, which the page may share with
// other sites' pages and with other copies of itself (at /guwen/ and
// /guwen-beta/, say): the caches are named after the worker's scope, and
// the worker touches no cache but its own. What it keeps is bounded: the
// page's files by their address without the query, the slices the current
// page names, and only a response that is the file asked for. A full quota
// means a copy is not kept; the page works on from the network.
'use strict';

const kScope = self.registration.scope;
const kPageCache = `guwen-page-3 ${kScope}`;
const kFontCache = `guwen-font-slices ${kScope}`;
// Before the names had a scope, every copy of the page on an origin shared
// these; each copy takes out only its own entries.
const kSharedOlder = ['guwen-page', 'guwen-page-2', 'guwen-font-slices'];
const kFiles = ['./', 'index.html', 'style.css', 'cell_font.css', 'cell_font_slices.css', 'cell_font_guard.js',
    'guwen_engine.js', 'guwen_engine.wasm', 'gbk_boundary.js', 'engine.js', 'picture.js', 'page.js', 'offline.js',
    'manifest.webmanifest', 'icons/icon-32.png', 'icons/icon-192.png'];
const kFileAddresses = kFiles.map((name) => new URL(name, kScope).href);
const kRulesAddress = new URL('cell_font_slices.css', kScope).href;
// The first bytes of the binary files: a host may send these with any type.
const kSignatures = { '.woff2': 'wOF2', '.wasm': '\0asm', '.png': '\x89PNG' };

// The address a copy is kept under: without the query, which the page
// never uses and which would otherwise make a copy for every variant.
function keyOf(url) {
    const address = new URL(url);
    address.search = '';
    address.hash = '';
    return address.href;
}

// The address relative to the scope, or null outside it.
function withinScope(url) {
    const key = keyOf(url);
    return key.startsWith(kScope) ? key.slice(kScope.length) : null;
}

const isSlice = (url) => /^fonts\/[^/]+\.woff2$/.test(withinScope(url) || '');
const isPageFile = (url) => kFileAddresses.includes(keyOf(url));
// An entry of a shared older cache that this copy of the page made: one of
// its files, icons or slices, and not a file of a copy in a folder below.
const isOwnEntry = (url) => /^(?:(?:fonts|icons)\/)?[^/]*$/.test(withinScope(url) ?? '/');
const isOwnOlderCache = (name) => name.startsWith('guwen-') && name.endsWith(` ${kScope}`) &&
    name !== kPageCache && name !== kFontCache;

async function startsWith(response, signature) {
    const reader = response.clone().body.getReader();
    const head = [];
    while (head.length < signature.length) {
        const { done, value } = await reader.read();
        if (done) break;
        head.push(...value.subarray(0, signature.length - head.length));
    }
    reader.cancel().catch(() => {});
    return head.length === signature.length && head.every((byte, i) => byte === signature.charCodeAt(i));
}

// Whether a response is the file that was asked for. Some hosts answer a
// missing file with their index page and 200, and a captive portal answers
// everything with its own page; kept, such a page would stand in for the
// file offline, and for a slice for as long as the slice's name stays.
async function isWhatWasAskedFor(url, response) {
    if (response.status !== 200 || response.type !== 'basic' || response.redirected || !response.body) return false;
    const path = new URL(url).pathname;
    const extension = (/\.[a-z0-9]+$/.exec(path) || [''])[0];
    if (kSignatures[extension] !== undefined) return startsWith(response, kSignatures[extension]);
    const html = /^text\/html\b/i.test(response.headers.get('Content-Type') || '');
    return html === (path.endsWith('/') || extension === '.html');
}

// Keeps a copy of the response, when it is the file asked for and there is
// room for it. Resolves to whether it was kept; never rejects.
async function keepCopy(cacheName, url, response) {
    try {
        if (!(await isWhatWasAskedFor(url, response))) return false;
        const cache = await caches.open(cacheName);
        await cache.put(keyOf(url), response);
        return true;
    } catch (error) {
        // A full quota (QuotaExceededError) or a body that broke off.
        return false;
    }
}

// The slices the current page names, read from its kept rules.
let namedSlices = null;
function slicesNamed() {
    if (!namedSlices) {
        namedSlices = caches.open(kPageCache)
            .then((cache) => cache.match(kRulesAddress))
            .then((rules) => (rules ? rules.text() : ''))
            .then((text) => new Set(Array.from(text.matchAll(/url\("([^"]+)"\)/g),
                ([, address]) => new URL(address, kScope).href)))
            .catch(() => new Set());
    }
    return namedSlices;
}

// The page has just fetched these files; the browser's own cache still
// holds them, so keeping them costs no second download where it can. The
// worker installs only with every file kept: with some missing the page
// would not open offline, and the worker before it stays in charge.
async function keepPageFiles() {
    const cache = await caches.open(kPageCache);
    const kept = await Promise.all(kFileAddresses.map(async (address) => {
        if (await cache.match(address)) return true;
        try {
            return await keepCopy(kPageCache, address, await fetch(address, { cache: 'force-cache' }));
        } catch (error) {
            return false;
        }
    }));
    if (!kept.every(Boolean)) throw new Error('the page\'s files could not all be kept');
}

self.addEventListener('install', (event) => {
    event.waitUntil(keepPageFiles().then(() => self.skipWaiting()));
});

// Takes this copy's entries out of the caches that copies shared before
// their names had a scope, moving the slices the page still names into its
// own cache, and drops a shared cache once it is empty.
async function leaveSharedOlder(named) {
    const names = await caches.keys();
    for (const name of kSharedOlder.filter((shared) => names.includes(shared))) {
        const cache = await caches.open(name);
        for (const request of await cache.keys()) {
            if (!isOwnEntry(request.url)) continue;
            if (named.has(keyOf(request.url))) {
                const response = await cache.match(request);
                if (response) await keepCopy(kFontCache, request.url, response);
            }
            await cache.delete(request);
        }
        if ((await cache.keys()).length === 0) await caches.delete(name);
    }
}

// Drops this copy's older caches and the slices the current page no longer
// names.
async function dropOld() {
    namedSlices = null;
    for (const name of await caches.keys()) {
        if (isOwnOlderCache(name)) await caches.delete(name);
    }
    const named = await slicesNamed();
    await leaveSharedOlder(named);
    const fonts = await caches.open(kFontCache);
    for (const request of await fonts.keys()) {
        if (!named.has(request.url)) await fonts.delete(request);
    }
}

self.addEventListener('activate', (event) => {
    event.waitUntil(dropOld().catch(() => {}).then(() => self.clients.claim()));
});

// Keeps a slice the page names and has not kept yet.
async function keepSlice(url, response) {
    if (!(await slicesNamed()).has(keyOf(url))) return false;
    return keepCopy(kFontCache, url, response);
}

// The slices the page fetched before this worker took charge of it.
self.addEventListener('message', (event) => {
    const urls = (event.data && event.data.keep) || [];
    event.waitUntil(Promise.all(urls.filter(isSlice).map(async (url) => {
        const cache = await caches.open(kFontCache);
        if (await cache.match(keyOf(url))) return;
        const response = await fetch(keyOf(url), { cache: 'force-cache' }).catch(() => null);
        if (response) await keepSlice(url, response);
    })).catch(() => {}));
});

async function sliceFirst(event) {
    const kept = await caches.open(kFontCache).then((cache) => cache.match(keyOf(event.request.url)), () => null);
    if (kept) return kept;
    const response = await fetch(event.request);
    event.waitUntil(keepSlice(event.request.url, response.clone()));
    return response;
}

async function networkFirst(event) {
    const { request } = event;
    let response;
    try {
        response = await fetch(request);
    } catch (error) {
        const cache = await caches.open(kPageCache);
        const kept = await cache.match(keyOf(request.url));
        if (kept) return kept;
        throw error;
    }
    if (isPageFile(request.url)) {
        const keeping = keepCopy(kPageCache, request.url, response.clone());
        // New rules name new slices.
        if (keyOf(request.url) === kRulesAddress) {
            keeping.then((kept) => {
                if (kept) namedSlices = null;
            });
        }
        event.waitUntil(keeping);
    }
    return response;
}

self.addEventListener('fetch', (event) => {
    const request = event.request;
    if (request.method !== 'GET' || withinScope(request.url) === null) return;
    event.respondWith(isSlice(request.url) ? sliceFirst(event) : networkFirst(event));
});
