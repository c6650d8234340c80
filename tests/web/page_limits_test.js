// Texts and pictures the browser cannot hold, as on a phone: the module's
// memory capped (its growth refused past 20 MiB, as a phone with little
// memory refuses it) and Safari's canvas of at most 16,777,216 pixels. The
// page says so in its status line, changes nothing else, and works on with
// the same results for what fits.
'use strict';

const assert = require('node:assert/strict');
const { openPage, runChecks } = require('./harness.js');

const kNoMemory = '文本太长，本机内存不足。';
const kMemoryCap = `{
    const grow = WebAssembly.Memory.prototype.grow;
    WebAssembly.Memory.prototype.grow = function capped(pages) {
        if ((this.buffer.byteLength >>> 16) + pages > 20 * 16) throw new RangeError('WebAssembly.Memory.grow(): Maximum memory size exceeded');
        return grow.call(this, pages);
    };
}`;

const kSmall = '白日依山尽\n黄河入海流\n欲穷千里目\n更上一层楼';

// Sets a box's text at once: page.fill would type megabytes.
const setBox = (page, id, text) => page.evaluate(({ id, text }) => {
    const box = document.getElementById(id);
    box.value = text;
    box.dispatchEvent(new Event('input'));
}, { id, text });

// The results of every command on a small text, and its picture's plan.
async function smallResults(page) {
    const results = {};
    for (const [name, button] of [['columns', '#转换'], ['slanted', '#斜字']]) {
        await setBox(page, '编辑框1', kSmall);
        await page.click(button);
        results[name] = await page.inputValue('#编辑框2');
    }
    await page.click('#美化');
    results.decorated = await page.inputValue('#编辑框2');
    results.plan = await page.evaluate(() => {
        const plan = guwenEngine.layOutPicture(GbkBoundary.encode(document.getElementById('编辑框2').value), 1);
        return JSON.stringify({ ...plan, glyphs: Array.from(plan.glyphs) });
    });
    return results;
}

// Texts over the cap, each through the command that fails on it: a source
// that cannot be copied into the module, and results the engine cannot
// allocate inside a layout.
const kLongLines = `${'a'.repeat(1023)}\n`.repeat(24 << 10);
const kOverTheCap = [
    { name: 'a source larger than the memory', source: kLongLines, button: '#转换' },
    { name: 'a slanted result over the cap', source: '白'.repeat(6000), button: '#斜字' },
    { name: 'columns of a long text', source: '月'.repeat(6 << 20), button: '#转换' },
    { name: 'the picture of a long result', result: kLongLines, button: '#保存图片' },
];

// A browser whose canvas holds at most 16,777,216 pixels, in Safari's two
// ways of saying so: drawing nothing (and making no PNG), or giving no
// context at all.
const kSafariCanvas = {
    'draws nothing': `{
        const over = (canvas) => canvas.width * canvas.height > 4096 * 4096;
        const context = CanvasRenderingContext2D.prototype;
        for (const name of ['fillRect', 'fillText']) {
            const real = context[name];
            context[name] = function drawn(...args) { if (!over(this.canvas)) real.apply(this, args); };
        }
        const read = context.getImageData;
        context.getImageData = function readBack(x, y, width, height) {
            return over(this.canvas) ? new ImageData(width, height) : read.call(this, x, y, width, height);
        };
        const toBlob = HTMLCanvasElement.prototype.toBlob;
        HTMLCanvasElement.prototype.toBlob = function png(callback, ...args) {
            if (over(this)) setTimeout(() => callback(null)); else toBlob.call(this, callback, ...args);
        };
    }`,
    'gives no context': `{
        const getContext = HTMLCanvasElement.prototype.getContext;
        HTMLCanvasElement.prototype.getContext = function context(...args) {
            return this.width * this.height > 4096 * 4096 ? null : getContext.apply(this, args);
        };
    }`,
};

runChecks({
    async 'a text over the memory is said, and smaller texts give the same results after it'() {
        const session = await openPage({
            contextOptions: { serviceWorkers: 'block' },
            beforeOpen: (page, context) => context.addInitScript({ content: kMemoryCap }),
        });
        const { page } = session;
        const before = await smallResults(page);
        for (const text of kOverTheCap) {
            if (text.source !== undefined) await setBox(page, '编辑框1', text.source);
            else await setBox(page, '编辑框2', text.result);
            const result = await page.inputValue('#编辑框2');
            await page.click(text.button);
            await page.waitForFunction((message) => document.getElementById('图片提示').textContent === message,
                kNoMemory, { timeout: 10000 }).catch(() => {});
            assert.equal(await page.textContent('#图片提示'), kNoMemory, `${text.name}: the status line`);
            assert.ok(await page.inputValue('#编辑框2') === result, `${text.name}: the result box changed`);
            assert.deepEqual(await smallResults(page), before, `${text.name}: the results after it`);
            assert.equal(await page.textContent('#图片提示'), '', `${text.name}: the status line stays`);
        }
        await session.close();
    },

    async 'a picture over Safari\'s canvas is refused with its size, and smaller ones are made'() {
        // 43 rows of 500 cells: 16,064 × 2,042 pixels, within the plan's
        // limits but twice what the canvas holds.
        const wide = Array(43).fill('月'.repeat(500)).join('\n');
        for (const [name, canvas] of Object.entries(kSafariCanvas)) {
            const session = await openPage({
                contextOptions: { serviceWorkers: 'block' },
                beforeOpen: (page, context) => context.addInitScript({ content: canvas }),
            });
            const { page } = session;
            for (const attempt of ['first', 'again']) {
                await page.fill('#编辑框2', wide);
                const downloaded = page.waitForEvent('download', { timeout: 1500 }).then(() => true, () => false);
                await page.click('#保存图片');
                await page.waitForFunction(() => document.getElementById('图片提示').textContent !== '', null,
                    { timeout: 30000 });
                assert.equal(await page.textContent('#图片提示'),
                    '图片过大（16064 × 2042 像素）：这个浏览器的画布至多 16777216 像素。', `${name}, ${attempt}`);
                assert.equal(await downloaded, false, `${name}, ${attempt}: a picture was downloaded`);
            }
            await page.fill('#编辑框2', '月');
            const [download] = await Promise.all([page.waitForEvent('download', { timeout: 10000 }),
                page.click('#保存图片')]);
            assert.equal(download.suggestedFilename(), '月.png', name);
            await session.close();
        }
    },
});
