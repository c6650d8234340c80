// "粘贴到上" and "复制以上" through the browser's clipboard, with the
// window's rules: the text is read up to its first NUL and passes the code
// page 936 boundary on the way in; the result goes out with CR LF line
// breaks; a clipboard that cannot be read empties the source box.
'use strict';

const assert = require('node:assert/strict');
const { openPage, runChecks } = require('./harness.js');

const kPermissions = ['clipboard-read', 'clipboard-write'];

const writeClipboard = (page, text) => page.evaluate((t) => navigator.clipboard.writeText(t), text);
const readClipboard = (page) => page.evaluate(() => navigator.clipboard.readText());

runChecks({
    async 'paste reads up to the first NUL through the boundary'() {
        const session = await openPage({ permissions: kPermissions });
        const { page } = session;
        const cases = [
            ['白日\r\n依山\0尾巴', '白日\n依山'],
            ['a😀b\u200B€', 'a?b€'],
            ['', ''],
        ];
        for (const [clipboard, source] of cases) {
            await page.fill('#编辑框1', '旧的文本');
            await writeClipboard(page, clipboard);
            await page.click('#按钮2');
            await page.waitForFunction((expected) => document.getElementById('编辑框1').value === expected, source,
                { timeout: 5000 });
        }
        await session.close();
    },

    async 'copy puts the result with CR LF line breaks, an empty result as empty text'() {
        const session = await openPage({ permissions: kPermissions });
        const { page } = session;
        await page.fill('#编辑框1', '白日依山尽黄河');
        await page.click('#转换');
        const result = await page.inputValue('#编辑框2');
        assert.match(result, /\n/);
        await page.click('#按钮3');
        await page.waitForFunction(() => navigator.clipboard.readText().then((t) => t.includes('\r\n')), null,
            { timeout: 5000 });
        assert.equal(await readClipboard(page), result.replace(/\n/g, '\r\n'));

        await page.fill('#编辑框2', '');
        await page.click('#按钮3');
        await page.waitForFunction(() => navigator.clipboard.readText().then((t) => t === ''), null, { timeout: 5000 });
        await session.close();
    },

    async 'paste then convert then copy gives what the desktop gives for the same text'() {
        const session = await openPage({ permissions: kPermissions });
        const { page } = session;
        await writeClipboard(page, '白日依山尽\r\n黄河入海流');
        await page.click('#按钮2');
        await page.waitForFunction(() => document.getElementById('编辑框1').value !== '');
        await page.click('#转换');
        await page.click('#按钮3');
        await page.waitForFunction(() => navigator.clipboard.readText().then((t) => t.startsWith('  ')), null,
            { timeout: 5000 });
        // The worked example of the window's tests: traditional, full width,
        // five characters per column.
        assert.equal(await readClipboard(page),
            '  黃白\r\n  河日\r\n  入依\r\n  海山\r\n  流盡\r\n');
        await session.close();
    },

    async 'a clipboard the page may not read empties the source box'() {
        const session = await openPage();
        const { page } = session;
        await page.fill('#编辑框1', '旧的文本');
        await page.click('#按钮2');
        await page.waitForFunction(() => document.getElementById('编辑框1').value === '', null, { timeout: 5000 });
        await session.close();
    },
});
