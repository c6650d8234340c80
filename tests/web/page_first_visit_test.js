// The first visit of a phone, held to its budget in bytes (bytes, not time,
// so that it holds on a busy machine; scripts/web-speed.sh measures the
// time): the page, its engine and the slices of the cell font for the
// worked example's result, the service worker's copies included, come to at
// most 400 KiB. And the engine's WebAssembly: compiled while it streams
// where the server names its type, from the whole download where it does
// not, with the same results.
'use strict';

const assert = require('node:assert/strict');
const { openPage, runChecks } = require('./harness.js');
const { checkCells } = require('./cells.js');

const kBudget = 400 * 1024;
const kExample = '白日依山尽\n黄河入海流\n欲穷千里目\n更上一层楼';
const kPhone = { viewport: { width: 390, height: 844 }, contextOptions: { deviceScaleFactor: 3, isMobile: true, hasTouch: true } };

// Counts how the page compiles WebAssembly.
const kCountCompiles = `
    globalThis.guwenCompiles = { streaming: 0, streamed: 0, fromBytes: 0 };
    const streaming = WebAssembly.instantiateStreaming;
    WebAssembly.instantiateStreaming = (...args) => {
        guwenCompiles.streaming += 1;
        return streaming(...args).then((result) => { guwenCompiles.streamed += 1; return result; });
    };
    const fromBytes = WebAssembly.instantiate;
    WebAssembly.instantiate = (...args) => { guwenCompiles.fromBytes += 1; return fromBytes(...args); };
`;

async function runExample(page) {
    await page.fill('#编辑框1', kExample);
    await page.click('#转换');
    await page.waitForFunction(() => !document.getElementById('编辑框2').classList.contains('cells-pending'));
    return page.inputValue('#编辑框2');
}

// Waits until the server has sent nothing for a second.
async function quiet(server) {
    let count = -1;
    while (count !== server.served.length) {
        count = server.served.length;
        await new Promise((resolve) => setTimeout(resolve, 1000));
    }
}

runChecks({
    async 'the worked example\'s first visit stays within 400 KiB'() {
        const session = await openPage(kPhone);
        const { page, server } = session;
        const result = await runExample(page);
        assert.ok(result.includes('盡'), 'the example was not converted');
        await checkCells(page, 'worked example');
        await page.evaluate(() => navigator.serviceWorker.ready);
        await quiet(server);
        const total = server.servedBytes();
        const list = server.served.map(({ path, bytes }) => `${path} ${bytes}`).join('\n  ');
        console.log(`     first visit: ${(total / 1024).toFixed(0)} KiB in ${server.served.length} files`);
        assert.ok(total <= kBudget, `${total} bytes over the budget of ${kBudget}:\n  ${list}`);
        // Each file once: the service worker takes its copies from the
        // browser's cache.
        const paths = server.served.map(({ path }) => path);
        assert.deepEqual(paths.filter((path, i) => paths.indexOf(path) !== i), [], 'fetched twice');
        await session.close();
    },

    async 'the engine compiles while streaming, or from the download where the type is wrong'() {
        const results = [];
        for (const [type, streamed] of [['application/wasm', 1], ['application/octet-stream', 0]]) {
            const session = await openPage({
                types: { '.wasm': type },
                contextOptions: { serviceWorkers: 'block' },
                beforeOpen: (page, context) => context.addInitScript({ content: kCountCompiles }),
            });
            const compiles = await session.page.evaluate(() => guwenCompiles);
            assert.deepEqual(compiles, { streaming: 1, streamed, fromBytes: 1 - streamed }, `served as ${type}`);
            results.push(await runExample(session.page));
            await session.close();
        }
        assert.equal(results[0], results[1]);
    },
});
