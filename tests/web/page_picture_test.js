// The result box as a picture: "保存为图片" downloads a PNG of the engine's
// plan, drawn in the cell font. The picture has the plan's size and a white
// background, every glyph leaves ink inside its own cell and nothing else
// does; and the command line's picture of the same text (GUWEN_LAYOUT
// names guwen-layout) has the same size with every glyph's ink within a
// pixel of the page's. An empty box offers no picture, a text over the
// limits is refused in words, and copying and sharing give the same PNG.
'use strict';

const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const { openPage, runChecks } = require('./harness.js');

// How each text reaches the result box: through the page's commands from a
// source, or typed into the box itself.
const kTexts = [
    { name: 'full-width columns', source: '白日依山尽\n黄河入海流\n欲穷千里目\n更上一层楼',
        commands: ['#转换'] },
    {
        name: 'half-width columns',
        source: '白日 依山尽 abc 黄河12入海流,欲穷千里目',
        fullWidth: false,
        perColumn: '4',
        commands: ['#转换'],
    },
    { name: 'slanted', source: '白日依山尽\n黄河入海流', commands: ['#斜字'] },
    { name: 'decorated with the arrow', source: '白日依山尽\n黄河入海流', commands: ['#转换', '#美化'] },
    { name: 'an empty line in the middle', result: '古文　转换\n\n  abc ¤ 月' },
    { name: 'a single character', result: '月' },
    {
        name: 'the worked example of the column layout',
        source: '床前明月光疑是地上霜举头望明月低头思故乡',
        perColumn: '5',
        commands: ['#转换'],
    },
];

async function fillText(page, text) {
    if (text.result !== undefined) {
        await page.fill('#编辑框2', text.result);
        return;
    }
    await page.fill('#编辑框1', text.source);
    await page.fill('#编辑框3', text.perColumn || '5');
    await page.setChecked('#选择框3', text.traditional !== false);
    await page.setChecked('#选择框2', text.fullWidth !== false);
    for (const command of text.commands) await page.click(command);
}

// The engine's plan of the result box, read the way the page reads it.
const planOf = (page) => page.evaluate(() => {
    const box = document.getElementById('编辑框2');
    const plan = guwenEngine.layOutPicture(GbkBoundary.encode(box.value.replace(/\r\n|\r|\n/g, '\r\n')), 1);
    return { ...plan, glyphs: Array.from(plan.glyphs) };
});

async function savePicture(page) {
    const [download] = await Promise.all([
        page.waitForEvent('download', { timeout: 10000 }),
        page.click('#保存图片'),
    ]);
    return { name: download.suggestedFilename(), png: fs.readFileSync(await download.path()) };
}

// Resolves to true when a download starts within the time given.
function downloadWithin(page, milliseconds) {
    return page.waitForEvent('download', { timeout: milliseconds }).then(() => true, () => false);
}

// Decodes a PNG in the page and measures it against a plan: its size, the
// ink box of every glyph (pixels darker than mid-grey inside the glyph's
// cell: a whole cell for two bytes, half for one, a row high), the dark
// pixels outside every glyph's cell (the margin, spaces and the
// ideographic space among them), and whether the margin is pure white.
const measurePng = (page, png, plan) => page.evaluate(async ({ base64, plan }) => {
    const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }),
        { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
    const { width, height } = bitmap;
    const context = new OffscreenCanvas(width, height).getContext('2d');
    context.drawImage(bitmap, 0, 0);
    const data = context.getImageData(0, 0, width, height).data;
    const dark = (x, y) => {
        const at = 4 * (y * width + x);
        return data[at] + data[at + 1] + data[at + 2] < 3 * 128;
    };
    const inCell = new Uint8Array(width * height);
    const boxes = [];
    for (let at = 0; at < plan.glyphs.length; at += 4) {
        const [x, baseline, , length] = plan.glyphs.slice(at, at + 4);
        const cell = { left: x, top: baseline - plan.baseline, right: x + (length === 2 ? plan.em : plan.em / 2) };
        cell.bottom = cell.top + plan.rowPitch;
        let ink = null;
        for (let y = Math.max(cell.top, 0); y < Math.min(cell.bottom, height); ++y) {
            for (let px = Math.max(cell.left, 0); px < Math.min(cell.right, width); ++px) {
                inCell[y * width + px] = 1;
                if (!dark(px, y)) continue;
                if (!ink) ink = { left: px, top: y, right: px + 1, bottom: y + 1 };
                ink.left = Math.min(ink.left, px);
                ink.right = Math.max(ink.right, px + 1);
                ink.bottom = y + 1;
            }
        }
        boxes.push({ cell, ink });
    }
    let stray = 0;
    let marginNotWhite = 0;
    for (let y = 0; y < height; ++y) {
        for (let x = 0; x < width; ++x) {
            if (!inCell[y * width + x] && dark(x, y)) stray += 1;
            const inMargin = x < plan.em || y < plan.em || x >= width - plan.em || y >= height - plan.em;
            const at = 4 * (y * width + x);
            if (inMargin && (data[at] & data[at + 1] & data[at + 2] & data[at + 3]) !== 255) marginNotWhite += 1;
        }
    }
    return { width, height, boxes, stray, marginNotWhite };
}, { base64: png.toString('base64'), plan });

// The picture of the command line for the same text, given as UTF-8.
function commandLinePng(text) {
    const program = process.env.GUWEN_LAYOUT;
    assert.ok(program, 'GUWEN_LAYOUT names guwen-layout');
    return execFileSync(program, ['picture'], { input: Buffer.from(text, 'utf8'), maxBuffer: 1 << 28 });
}

function checkPicture(name, plan, measured) {
    assert.equal(plan.status, 'ready', name);
    assert.deepEqual([measured.width, measured.height], [plan.width, plan.height], `${name}: size`);
    assert.equal(measured.marginNotWhite, 0, `${name}: the margin is not white`);
    assert.equal(measured.stray, 0, `${name}: ink outside the glyphs' cells`);
    const empty = measured.boxes.filter(({ ink }) => !ink).map(({ cell }) => `${cell.left},${cell.top}`);
    assert.deepEqual(empty, [], `${name}: glyphs without ink`);
}

runChecks({
    async 'every glyph inks its own cell, and the command line draws each within a pixel'() {
        const session = await openPage();
        const { page } = session;
        for (const text of kTexts) {
            await fillText(page, text);
            const plan = await planOf(page);
            assert.ok(plan.glyphs.length > 0, `${text.name}: nothing to draw`);
            const saved = await savePicture(page);
            const measured = await measurePng(page, saved.png, plan);
            checkPicture(text.name, plan, measured);

            const box = await page.inputValue('#编辑框2');
            const other = await measurePng(page, commandLinePng(box), plan);
            assert.deepEqual([other.width, other.height], [plan.width, plan.height],
                `${text.name}: the command line's size`);
            measured.boxes.forEach(({ cell, ink }, i) => {
                const theirs = other.boxes[i].ink;
                const where = `${text.name}: the glyph in the cell at ${cell.left},${cell.top}`;
                assert.ok(theirs, `${where} has no ink from the command line`);
                for (const side of ['left', 'top', 'right', 'bottom']) {
                    assert.ok(Math.abs(ink[side] - theirs[side]) <= 1,
                        `${where}: ${side} ${ink[side]} on the page, ${theirs[side]} from the command line`);
                }
            });
        }
        await session.close();
    },

    async 'the file is named after the text\'s first characters that a file name can hold'() {
        const session = await openPage();
        const { page } = session;
        const cases = [
            ['  黃白\n  河日\n', '黃白河日.png'],
            ['a/b:c*d?e"f<g>h|i\\j', 'abcdefgh.png'],
            ['床前明月光疑是地上霜', '床前明月光疑是地.png'],
            ['..月', '月.png'],
            ['　 \n\t', '古文转换.png'],
        ];
        for (const [text, name] of cases) {
            assert.equal(await page.evaluate((t) => GuwenPicture.fileName(t), text), name, JSON.stringify(text));
        }
        await page.fill('#编辑框2', '  黃白\n  河日');
        assert.equal((await savePicture(page)).name, '黃白河日.png');
        await session.close();
    },

    async 'an empty box offers no picture; one over the limits is refused in words'() {
        const session = await openPage();
        const { page } = session;
        // The buttons follow the box's input events.
        const disabledAre = async (expected, when) => {
            const follows = await page.waitForFunction((want) => ['保存图片', '复制图片', '分享图片']
                .every((id) => document.getElementById(id).disabled === want), expected, { timeout: 3000 })
                .then(() => true, () => false);
            assert.ok(follows, `the buttons are not ${expected ? 'disabled' : 'enabled'} ${when}`);
        };
        await disabledAre(true, 'before any text');
        await page.fill('#编辑框2', '月');
        await disabledAre(false, 'with a text');
        await page.fill('#编辑框2', '');
        await disabledAre(true, 'once the box is emptied');
        const downloaded = downloadWithin(page, 1500);
        await page.click('#保存图片', { force: true });
        assert.equal(await downloaded, false, 'an empty box downloaded a picture');

        // One row of 1,100 cells: 35,264 pixels wide.
        await page.fill('#编辑框2', '月'.repeat(1100));
        const refused = downloadWithin(page, 3000);
        await page.click('#保存图片');
        await page.waitForFunction(() => document.getElementById('图片提示').textContent.includes('16384'), null,
            { timeout: 3000 });
        assert.match(await page.textContent('#图片提示'), /35264 × 110/);
        assert.ok(await page.isVisible('#图片提示'), 'the refusal is not shown');
        assert.equal(await refused, false, 'a picture over the limits was downloaded');
        // A new text clears the refusal.
        await page.fill('#编辑框2', '月');
        assert.equal(await page.isVisible('#图片提示'), false);
        await session.close();
    },

    async 'copying and sharing give the picture that saving gives'() {
        const session = await openPage({
            permissions: ['clipboard-read', 'clipboard-write'],
            beforeOpen: (page, context) => context.addInitScript({
                content: `
                    navigator.canShare = (data) => Boolean(data && data.files);
                    navigator.share = async ({ files }) => {
                        const [file] = files;
                        const bytes = new Uint8Array(await file.arrayBuffer());
                        globalThis.guwenShared = { name: file.name, type: file.type,
                            base64: btoa(Array.from(bytes, (b) => String.fromCharCode(b)).join('')) };
                    };`,
            }),
        });
        const { page } = session;
        await fillText(page, kTexts[0]);
        const plan = await planOf(page);
        const saved = await savePicture(page);
        const inkOf = async (png) => (await measurePng(page, png, plan)).boxes.map(({ ink }) => ink);
        const savedInk = await inkOf(saved.png);

        assert.ok(await page.isVisible('#复制图片'), 'no copy button where the browser can copy a picture');
        await page.click('#复制图片');
        const copied = await page.evaluate(async () => {
            for (let tries = 0; tries < 100; ++tries) {
                const items = await navigator.clipboard.read();
                const item = items.find((candidate) => candidate.types.includes('image/png'));
                if (item) {
                    const bytes = new Uint8Array(await (await item.getType('image/png')).arrayBuffer());
                    return btoa(Array.from(bytes, (b) => String.fromCharCode(b)).join(''));
                }
                await new Promise((resolve) => setTimeout(resolve, 100));
            }
            return null;
        });
        assert.ok(copied, 'no picture on the clipboard');
        assert.deepEqual(await inkOf(Buffer.from(copied, 'base64')), savedInk, 'the copied picture');

        assert.ok(await page.isVisible('#分享图片'), 'no share button where the browser can share a file');
        await page.click('#分享图片');
        await page.waitForFunction(() => globalThis.guwenShared, null, { timeout: 5000 });
        const shared = await page.evaluate(() => globalThis.guwenShared);
        assert.equal(shared.name, saved.name);
        assert.equal(shared.type, 'image/png');
        assert.deepEqual(await inkOf(Buffer.from(shared.base64, 'base64')), savedInk, 'the shared picture');
        await session.close();
    },
});
