// A paste of 1 MiB of Chinese text and "古文转换" on it: the page takes it,
// gives the engine's result, shows it in the whole cell font (one face; in
// slices Chromium would take minutes over it) and answers the next input.
// Prints how long the paste and the conversion took in the page, up to the
// frame that shows the result; it does not judge the times (the
// benchmarks' business).
'use strict';

const assert = require('node:assert/strict');
const { openPage, runChecks } = require('./harness.js');

const kPoem = '白日依山尽黄河入海流欲穷千里目更上一层楼，';

runChecks({
    async '1 MiB paste and conversion'() {
        const session = await openPage({ permissions: ['clipboard-read', 'clipboard-write'] });
        const { page } = session;
        const source = kPoem.repeat(Math.ceil((512 * 1024) / kPoem.length)).slice(0, 512 * 1024);
        await page.evaluate((text) => navigator.clipboard.writeText(text), source);

        // Times a click from the press to the frame painted after the
        // command has filled the box and the box shows it (the page's policy
        // allows no eval).
        const timeClick = (id, box) => page.evaluate(async ({ id, box }) => {
            const started = performance.now();
            document.getElementById(id).click();
            await new Promise((resolve) => {
                const element = document.getElementById(box);
                const wait = () => (element.value.length > 0 && !element.classList.contains('cells-pending')
                    ? requestAnimationFrame(() => requestAnimationFrame(resolve)) : setTimeout(wait, 1));
                wait();
            });
            return performance.now() - started;
        }, { id, box });

        const paste = await timeClick('按钮2', '编辑框1');
        const pasted = await page.evaluate(() => GbkBoundary.encode(document.getElementById('编辑框1').value).length);
        assert.equal(pasted, 1024 * 1024);

        const convert = await timeClick('转换', '编辑框2');
        const { resultBytes, engineBytes } = await page.evaluate(() => {
            const text = document.getElementById('编辑框1').value;
            const direct = guwenEngine.convertToColumns(GbkBoundary.encode(text),
                { charsPerColumn: 5, traditional: true, removeSpaces: false, fullWidth: true });
            const shown = GbkBoundary.encode(document.getElementById('编辑框2').value.replace(/\n/g, '\r\n'));
            return { resultBytes: shown.length, engineBytes: direct.length };
        });
        assert.equal(resultBytes, engineBytes);
        // In the whole cell font, one face: in slices it would take minutes.
        assert.ok(await page.evaluate(() => getComputedStyle(document.getElementById('编辑框2')).fontFamily
            .startsWith('"Guwen Cell Whole"') && document.fonts.check('16px "Guwen Cell Whole"', '白')),
        'the long result is not drawn in the whole cell font');

        // Still answering: a small conversion right after.
        const started = Date.now();
        await page.fill('#编辑框1', '白日依山尽');
        await page.click('#转换');
        assert.equal((await page.inputValue('#编辑框2')).split('\n').length, 6);
        const next = Date.now() - started;

        console.log(`     paste of 1 MiB: ${paste.toFixed(0)} ms; 古文转换: ${convert.toFixed(0)} ms ` +
            `(${(resultBytes / 1048576).toFixed(2)} MiB result); next small conversion: ${next} ms`);
        await session.close();
    },
});
