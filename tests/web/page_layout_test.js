// The result box lines its cells up: in its font every one-byte character is
// exactly half as wide as a two-byte one, so the k-th cell of every row
// starts at the same x. Measured on a copy of the box's text in the box's
// own font, character by character.
//
// The page ships the desktop's cell font (cell_font.css); without it the
// fallback faces draw Greek, Cyrillic, pinyin letters and signs such as "¤"
// narrower or wider than a cell, so every check here also asks that the box
// really uses it.
'use strict';

const { openPage, runChecks } = require('./harness.js');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { checkCells, uncoveredInPage } = require('./cells.js');

// A thousand characters, nearly all different: they fall in most slices of
// the cell font, the rare ones too.
const kClassical = fs.readFileSync(path.join(__dirname, '../../bench/web/classical_text.txt'), 'utf8').trim();

// Every two-byte character of the code page's symbol rows A1..A9.
function symbolRows() {
    let text = '';
    for (let lead = 0xa1; lead <= 0xa9; ++lead) {
        for (let trail = 0xa1; trail <= 0xfe; ++trail) text += `${lead.toString(16)}${trail.toString(16)}`;
    }
    return text;
}

runChecks({
    async 'columns of one- and two-byte characters line up, also decorated with the arrow'() {
        const session = await openPage();
        const { page } = session;
        await page.fill('#编辑框1', '白日 依山尽 abc 黄河12入海流,欲穷千里目 更上一层楼xyz。“好”');
        await page.setChecked('#选择框2', false);
        await page.fill('#编辑框3', '4');
        await page.click('#转换');
        await checkCells(page, 'half-width columns');
        // Decoration steps by two bytes and would split the one-byte
        // characters into broken halves; it decorates full-width columns.
        await page.setChecked('#选择框2', true);
        await page.click('#转换');
        await page.click('#美化');
        await checkCells(page, 'decorated with the arrow');
        await session.close();
    },

    async 'every symbol of the code page takes one cell'() {
        const session = await openPage();
        const { page } = session;
        const symbols = await page.evaluate((hex) => GbkBoundary.decode(
            Uint8Array.from({ length: hex.length / 2 }, (_, i) => parseInt(hex.substr(2 * i, 2), 16))), symbolRows());
        await page.fill('#编辑框1', symbols);
        await page.fill('#编辑框3', '24');
        await page.setChecked('#选择框3', false);
        await page.click('#转换');
        await checkCells(page, 'symbols');
        await page.click('#单选框2');
        await page.click('#美化');
        await checkCells(page, 'symbols decorated with the currency sign');
        await session.close();
    },

    async 'text from most slices of the font lines up, traditional and simplified'() {
        const session = await openPage();
        const { page } = session;
        await page.fill('#编辑框1', kClassical);
        await page.fill('#编辑框3', '20');
        for (const traditional of [true, false]) {
            await page.setChecked('#选择框3', traditional);
            await page.click('#转换');
            await checkCells(page, traditional ? 'classical text, traditional' : 'classical text, simplified');
        }
        const slices = session.requests.filter((url) => url.endsWith('.woff2')).length;
        assert.ok(slices >= 40, `the text took only ${slices} slices`);
        await session.close();
    },

    async 'first paint of a fresh visit: the text is hidden until it can be drawn in line'() {
        // Every slice comes late, and no service worker stands between.
        const session = await openPage({
            contextOptions: { serviceWorkers: 'block' },
            beforeOpen: async (page, context) => {
                await context.addInitScript({ content: `globalThis.guwenUncovered = ${uncoveredInPage};` });
                await page.route('**/fonts/*.woff2', async (route) => {
                    await new Promise((resolve) => setTimeout(resolve, 700));
                    await route.continue();
                });
            },
        });
        const { page } = session;
        await page.fill('#编辑框1', kClassical.slice(0, 200));
        // Every frame from the click until the text shows: whether it is
        // shown, and which of its characters the cell font cannot draw yet.
        const frames = await page.evaluate(() => new Promise((resolve) => {
            const box = document.getElementById('编辑框2');
            const seen = [];
            const sample = () => {
                const style = getComputedStyle(box);
                const shown = style.color !== 'rgba(0, 0, 0, 0)' && style.contentVisibility !== 'hidden';
                seen.push({ shown, uncovered: guwenUncovered(box.value).join('') });
                if ((shown && box.value !== '') || seen.length > 2000) resolve(seen);
                else requestAnimationFrame(sample);
            };
            document.getElementById('转换').click();
            sample();
        }));
        assert.ok(frames.filter((frame) => !frame.shown).length > 5, 'the slices came before the text was hidden');
        assert.deepEqual(frames.filter((frame) => frame.shown && frame.uncovered !== ''), [],
            'shown before its slices came');
        await checkCells(page, 'first paint');
        await session.close();
    },
});
