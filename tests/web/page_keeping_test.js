// What the service worker keeps for opening the page offline, on hosts as
// they are: an origin shared with another site and with a second copy of
// the page, a host that answers a missing file with its index page, queries
// in the address, and a full quota. It keeps only its own copies, only the
// files asked for, a bounded number of them, and never fails over a copy it
// could not keep.
'use strict';

const assert = require('node:assert/strict');
const { openPage, runChecks, siteDir } = require('./harness.js');
const { checkCells } = require('./cells.js');
const { cachesOf, slicesKept, sliceOf } = require('./kept.js');

const kExample = '白日依山尽\n黄河入海流\n欲穷千里目\n更上一层楼';
const kOtherSite = '<!DOCTYPE html><html lang="en"><title>Another site</title><link rel="icon" href="data:,"><p>Another site.</p></html>';
const kIndexPage = '<!DOCTYPE html><html lang="en"><title>Host</title><p>Welcome to this host.</p></html>';

async function convert(page, source) {
    await page.fill('#编辑框1', source);
    await page.click('#转换');
    await page.waitForFunction(() => !document.getElementById('编辑框2').classList.contains('cells-pending'));
    return page.inputValue('#编辑框2');
}

async function open(page, address) {
    await page.goto(address);
    await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
}

const controlled = (page) => page.waitForFunction(() => Boolean(navigator.serviceWorker.controller), null,
    { timeout: 20000 });

runChecks({
    async 'two copies on one origin and another site keep all their copies'() {
        // Another site's offline copy, made before either copy of the page
        // is visited; and the caches that copies of the page shared before
        // their names had a scope, holding an entry of each copy.
        const session = await openPage({
            path: '/guwen/',
            host: {
                under: ['/guwen/', '/guwen-beta/'],
                answer: (requested) => (requested === '/other/' ? { type: 'text/html', body: kOtherSite } : null),
            },
            beforeOpen: async (page, context, server) => {
                await page.goto(`${server.origin}/other/`);
                await page.evaluate(async (origin) => {
                    const other = await caches.open('other-site-v1');
                    await other.put(`${origin}/other/data.json`, new Response('{"kept": true}'));
                    const shared = await caches.open('guwen-page-2');
                    for (const folder of ['guwen', 'guwen-beta']) {
                        await shared.put(`${origin}/${folder}/index.html`, new Response('<!DOCTYPE html>'));
                    }
                }, server.origin);
            },
        });
        const { page, origin } = session;
        await controlled(page);
        let kept = await cachesOf(page);
        assert.deepEqual(kept['other-site-v1'], [`${origin}/other/data.json`], 'another site\'s cache was touched');
        assert.deepEqual(kept['guwen-page-2'], [`${origin}/guwen-beta/index.html`],
            'the first copy took out other than its own entries of the shared older cache');

        const online = await convert(page, kExample);
        await slicesKept(page);
        await open(page, `${origin}/guwen-beta/`);
        await controlled(page);
        assert.equal(await convert(page, kExample), online);
        await slicesKept(page);
        await open(page, `${origin}/guwen/`);
        await controlled(page);

        kept = await cachesOf(page);
        assert.deepEqual(kept['other-site-v1'], [`${origin}/other/data.json`], 'another site\'s cache was touched');
        assert.equal(kept['guwen-page-2'], undefined, 'the shared older cache stays once both copies left it');
        for (const folder of ['guwen', 'guwen-beta']) {
            const slices = Object.values(kept).flat().filter((url) => url.startsWith(`${origin}/${folder}/fonts/`));
            assert.ok(slices.length > 0, `the slices of the copy at /${folder}/ were dropped`);
        }

        // Both copies open, convert and draw offline.
        await session.context.setOffline(true);
        for (const folder of ['guwen', 'guwen-beta']) {
            await open(page, `${origin}/${folder}/`);
            assert.equal(await convert(page, kExample), online, `/${folder}/ offline`);
            await checkCells(page, `/${folder}/ offline`);
        }
        await session.context.setOffline(false);
        await session.close();
    },

    async 'a host\'s index page answering for a missing file is never kept'() {
        // The host has lost three files for a while (a half-done upload) and
        // answers for them with its index page and 200.
        const rare = '鼯鼱';
        const lost = new Set();
        const session = await openPage({
            host: { answer: (requested) => (lost.has(requested) ? { type: 'text/html', body: kIndexPage } : null) },
            // The index page, taken for the slice, is no font.
            ignoreErrors: /decode downloaded font|OTS parsing error/,
        });
        const { page, origin } = session;
        const online = await convert(page, kExample);
        await slicesKept(page);

        for (const file of ['/page.js', '/guwen_engine.wasm', `/${sliceOf(siteDir, rare[0])}`]) lost.add(file);
        await page.evaluate(() => Promise.all(['page.js', 'guwen_engine.wasm'].map((file) => fetch(file))));
        await convert(page, rare);
        await page.waitForTimeout(500);

        // Offline, the page opens from its copies of the real files.
        await session.context.setOffline(true);
        await open(page, `${origin}/`);
        assert.equal(await convert(page, kExample), online, 'offline');
        await session.context.setOffline(false);

        // Once the host has the files again, the slice comes from it.
        lost.clear();
        await open(page, `${origin}/`);
        await convert(page, rare);
        await checkCells(page, 'the slice the host first answered with its index page');
        await session.close();
    },

    async 'one copy of each file whatever the query, and only the slices the page names'() {
        const session = await openPage();
        const { page, origin } = session;
        await convert(page, kExample);
        await slicesKept(page);
        const slice = sliceOf(siteDir, '白');
        await page.evaluate(async (files) => {
            for (let i = 0; i < 5; ++i) await Promise.all(files.map((file) => fetch(`${file}?v=${i}`)));
        }, ['./', 'index.html', 'page.js', 'guwen_engine.wasm', slice]);
        await open(page, `${origin}/?text=${encodeURIComponent('白日')}`);
        await page.waitForTimeout(500);

        const addresses = Object.values(await cachesOf(page)).flat();
        assert.deepEqual(addresses.filter((url) => url.includes('?')), [], 'copies kept by their query');
        assert.deepEqual(addresses.filter((url, i) => addresses.indexOf(url) !== i), [], 'a file kept twice');
        await session.close();
    },

    async 'a full quota: nothing more is kept, and the page works on'() {
        const session = await openPage();
        const { page, context, origin } = session;
        await convert(page, '白日');
        await slicesKept(page);
        // Whatever the worker meets, it should handle.
        const [worker] = context.serviceWorkers();
        await worker.evaluate(() => {
            self.guwenUnhandled = [];
            self.addEventListener('unhandledrejection', (event) => self.guwenUnhandled.push(String(event.reason)));
        });
        const { usage } = await page.evaluate(() => navigator.storage.estimate());
        const devtools = await context.newCDPSession(page);
        await devtools.send('Storage.overrideQuotaForOrigin', { origin, quotaSize: usage });

        // New characters need slices the worker cannot keep; a reload has the
        // page's files kept again.
        const result = await convert(page, kExample);
        await checkCells(page, 'with a full quota');
        await open(page, `${origin}/`);
        assert.equal(await convert(page, kExample), result);
        await checkCells(page, 'with a full quota, reloaded');
        await page.waitForTimeout(500);
        assert.deepEqual(await worker.evaluate(() => self.guwenUnhandled), [], 'the worker left a failure unhandled');
        await session.close();
    },
});
