// After one visit the page works without a network: it opens, converts and
// draws in its cell font every character it has shown, from the copies its
// service worker kept (the slices of the font included, also those fetched
// before the worker took charge). A character it has never shown has no
// slice offline; the result box then shows it in a fallback font rather
// than keeping the text hidden for good.
'use strict';

const assert = require('node:assert/strict');
const { openPage, runChecks } = require('./harness.js');
const { checkCells, resultBoxNow } = require('./cells.js');
const { slicesKept } = require('./kept.js');

const kExample = '白日依山尽\n黄河入海流\n欲穷千里目\n更上一层楼';

async function convert(page, source) {
    await page.fill('#编辑框1', source);
    await page.click('#转换');
    await page.waitForFunction(() => !document.getElementById('编辑框2').classList.contains('cells-pending'));
}

async function reopenOffline(session) {
    await session.context.setOffline(true);
    await session.page.reload();
    await session.page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
}

runChecks({
    async 'after one visit: opens, converts and draws what it has shown, offline'() {
        // Fetched at once, before the worker has taken charge of the page.
        const session = await openPage({ viewport: { width: 390, height: 844 } });
        const { page } = session;
        await convert(page, kExample);
        const online = await page.inputValue('#编辑框2');
        await slicesKept(page);

        await reopenOffline(session);
        await convert(page, kExample);
        assert.equal(await page.inputValue('#编辑框2'), online);
        await checkCells(page, 'offline');
        // Another text of characters shown before.
        await convert(page, '海流千里\n山');
        await checkCells(page, 'offline, characters shown before');
        await session.context.setOffline(false);
        await session.close();
    },

    async 'offline, a character never shown before is still shown'() {
        const session = await openPage({ ignoreErrors: /woff2|ERR_INTERNET_DISCONNECTED|Failed to load resource/ });
        const { page } = session;
        await convert(page, '白日');
        await slicesKept(page);
        await reopenOffline(session);
        await convert(page, '鼯鼱');
        const box = await resultBoxNow(page);
        assert.ok(box.shown, 'the result box keeps its text hidden');
        assert.ok(box.text.includes('鼯'));
        await session.context.setOffline(false);
        await session.close();
    },
});
