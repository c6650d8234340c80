// The page on a wide screen and at phone width. Wide, it reads like the
// window: source, options, result and decoration side by side. At phone
// width the four stack, nothing runs off the side, and the buttons stay big
// enough for a finger. Screenshots of both go to GUWEN_WEB_SCREENSHOTS.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { openPage, runChecks } = require('./harness.js');

const outDir = process.env.GUWEN_WEB_SCREENSHOTS;

async function fillExample(page) {
    await page.fill('#编辑框1', '白日依山尽\n黄河入海流\n欲穷千里目\n更上一层楼');
    await page.click('#转换');
    await page.click('#美化');
    // The result shows once its slices of the cell font have come.
    await page.waitForFunction(() => !document.getElementById('编辑框2').classList.contains('cells-pending'));
    await page.focus('#编辑框1');
    await page.mouse.move(0, 0);
}

const boxes = (page) => page.evaluate(() =>
    Object.fromEntries(['编辑框1', '转换', '编辑框2', '分组框1', '按钮2', '按钮3', '保存图片', '转为简体', '竖排转横排', '每块列数'].map((id) => {
        const r = document.getElementById(id).getBoundingClientRect();
        return [id, { left: r.left, top: r.top, right: r.right, bottom: r.bottom, height: r.height }];
    })));

runChecks({
    async 'wide screen: the window\'s order from left to right'() {
        const session = await openPage({ viewport: { width: 900, height: 420 } });
        const { page } = session;
        await fillExample(page);
        const b = await boxes(page);
        assert.ok(b['编辑框1'].right <= b['转换'].left, 'options right of the source');
        assert.ok(b['转换'].right <= b['编辑框2'].left, 'result right of the options');
        assert.ok(b['编辑框2'].right <= b['分组框1'].left, 'decoration right of the result');
        assert.ok(b['按钮2'].top >= b['编辑框1'].bottom && b['按钮3'].top >= b['编辑框2'].bottom, 'buttons under their boxes');
        assert.ok(b['保存图片'].top >= b['按钮3'].bottom && b['保存图片'].right <= b['分组框1'].left,
            'the picture\'s buttons under the copy button, in the result\'s column');
        assert.ok(b['转为简体'].top >= b['按钮2'].bottom && b['竖排转横排'].right <= b['转换'].left,
            'the text tools under the paste button, in the source\'s column');
        if (outDir) {
            fs.mkdirSync(outDir, { recursive: true });
            await page.screenshot({ path: path.join(outDir, 'web-wide.png') });
        }
        await session.close();
    },

    async 'phone width: stacked, nothing off the side, finger-sized buttons'() {
        const session = await openPage({ viewport: { width: 375, height: 740 } });
        const { page } = session;
        await fillExample(page);
        const b = await boxes(page);
        assert.ok(b['编辑框1'].bottom <= b['转换'].top, 'options under the source');
        assert.ok(b['转换'].bottom <= b['编辑框2'].top, 'result under the options');
        assert.ok(b['编辑框2'].bottom <= b['分组框1'].top, 'decoration under the result');
        assert.ok(b['按钮3'].bottom <= b['保存图片'].top && b['保存图片'].bottom <= b['分组框1'].top,
            'the picture\'s buttons between the copy button and the decoration');
        const overflow = await page.evaluate(() => document.documentElement.scrollWidth - window.innerWidth);
        assert.ok(overflow <= 0, `the page is ${overflow} px wider than the screen`);
        assert.ok(b['按钮2'].bottom <= b['转为简体'].top && b['竖排转横排'].bottom <= b['转换'].top,
            'the text tools between the paste button and the options');
        for (const id of ['转换', '按钮2', '按钮3', '保存图片', '转为简体', '竖排转横排', '每块列数']) assert.ok(b[id].height >= 40, `${id} is ${b[id].height} px high`);
        if (outDir) await page.screenshot({ path: path.join(outDir, 'web-phone.png'), fullPage: true });
        await session.close();
    },
});
