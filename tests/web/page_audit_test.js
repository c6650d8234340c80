// axe-core's accessibility rules on the page, wide and at phone size, with
// the worked example converted and decorated: no violations. And the page's
// Content-Security-Policy holds: no inline script, no eval, nothing from
// elsewhere, while its engine still compiles.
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

checks['the policy refuses inline script, eval and other origins'] = async () => {
    const session = await openPage({ ignoreErrors: /Content Security Policy/ });
    const { page } = session;
    const refused = await page.evaluate(async () => {
        const violations = [];
        document.addEventListener('securitypolicyviolation', (event) => violations.push(event.violatedDirective));
        const inline = document.createElement('script');
        inline.textContent = 'globalThis.inlineRan = true;';
        document.body.append(inline);
        // A string for the timer, compiled when it fires: outside this
        // evaluation, which the browser's tools may run past the policy.
        setTimeout('globalThis.evalRan = true;', 0);
        const elsewhere = await fetch('https://example.com/').then(() => true, () => false);
        await new Promise((resolve) => setTimeout(resolve, 100));
        return { inline: Boolean(globalThis.inlineRan), evaluated: Boolean(globalThis.evalRan), elsewhere,
            violations: violations.sort() };
    });
    assert.deepEqual(refused, {
        inline: false,
        evaluated: false,
        elsewhere: false,
        violations: ['connect-src', 'script-src-elem', 'script-src'].sort(),
    });
    // The engine compiled under the same policy: it converts.
    await page.fill('#编辑框1', '白日');
    await page.click('#转换');
    assert.match(await page.inputValue('#编辑框2'), /白\n日\n/);
    await session.close();
};

runChecks(checks);
