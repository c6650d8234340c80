// axe-core's accessibility rules on the page, wide and at phone size, with
// the worked example converted and decorated: no violations.
'use strict';

const assert = require('node:assert/strict');
const { AxeBuilder } = require('@axe-core/playwright');
const { openPage, runChecks } = require('./harness.js');

const kLayouts = {
    wide: { viewport: { width: 1000, height: 700 } },
    phone: { viewport: { width: 390, height: 844 }, contextOptions: { deviceScaleFactor: 3, isMobile: true, hasTouch: true } },
};

const checks = {};
for (const [name, options] of Object.entries(kLayouts)) {
    checks[`axe finds nothing, ${name}`] = async () => {
        const session = await openPage(options);
        const { page } = session;
        await page.fill('#编辑框1', '白日依山尽\n黄河入海流\n欲穷千里目\n更上一层楼');
        await page.click('#转换');
        await page.click('#美化');
        await page.waitForFunction(() => !document.getElementById('编辑框2').classList.contains('cells-pending'));
        const { violations } = await new AxeBuilder({ page }).analyze();
        const found = violations.map((v) => `${v.id} (${v.impact}): ${v.help}\n    ` +
            v.nodes.map((node) => node.target.join(' ')).join('\n    '));
        assert.deepEqual(found, []);
        await session.close();
    };
}
runChecks(checks);
