// What the page's service worker keeps, read in the page: every cache of the
// origin with the addresses it holds, and a wait until the worker has kept
// every slice of the cell font the page fetched.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');

// { cache name: [address, ...] } for every cache of the page's origin.
const cachesOf = (page) => page.evaluate(async () => {
    const all = {};
    for (const name of await caches.keys()) {
        all[name] = (await (await caches.open(name)).keys()).map((request) => request.url);
    }
    return all;
});

// Waits until a worker controls the page and some cache holds every slice
// the page has fetched.
async function slicesKept(page) {
    const state = () => page.evaluate(async () => {
        const kept = new Set();
        for (const name of await caches.keys()) {
            for (const request of await (await caches.open(name)).keys()) kept.add(request.url);
        }
        const fetched = performance.getEntriesByType('resource').map((entry) => entry.name)
            .filter((name) => name.endsWith('.woff2'));
        return { controlled: Boolean(navigator.serviceWorker.controller), missing: fetched.filter((name) => !kept.has(name)) };
    });
    const deadline = Date.now() + 20000;
    let now = await state();
    while ((!now.controlled || now.missing.length > 0) && Date.now() < deadline) {
        await page.waitForTimeout(200);
        now = await state();
    }
    assert.ok(now.controlled, 'no service worker took charge of the page');
    assert.deepEqual(now.missing, [], 'slices the service worker did not keep');
}

// The slice of the cell font (its path in the site) that holds a character,
// from the built page's rules.
function sliceOf(siteDir, character) {
    const rules = fs.readFileSync(path.join(siteDir, 'cell_font_slices.css'), 'utf8');
    const code = character.codePointAt(0);
    for (const [, address, ranges] of rules.matchAll(/url\("([^"]+)"\)[^}]*unicode-range: ([^;]+);/g)) {
        for (const range of ranges.split(',')) {
            const [first, last = first] = range.trim().slice(2).split('-').map((hex) => parseInt(hex, 16));
            if (first <= code && code <= last) return address;
        }
    }
    throw new Error(`no slice holds ${character}`);
}

module.exports = { cachesOf, slicesKept, sliceOf };
