// The page installs as an app: Chromium reads its manifest without an error
// and finds nothing that keeps it from installing, and every icon the
// manifest names is a PNG of the size it states; one is maskable, and the
// sizes a phone's home screen and splash screen ask for (192 and 512) are
// there.
'use strict';

const assert = require('node:assert/strict');
const { openPage, runChecks } = require('./harness.js');

// Width and height from a PNG's header.
function pngSize(bytes) {
    assert.equal(bytes.subarray(1, 4).toString('latin1'), 'PNG', 'not a PNG');
    return `${bytes.readUInt32BE(16)}x${bytes.readUInt32BE(20)}`;
}

runChecks({
    async 'the manifest is valid and its icons are what it says'() {
        const session = await openPage();
        const { page, context, origin } = session;
        await page.evaluate(() => navigator.serviceWorker.ready);
        const cdp = await context.newCDPSession(page);
        const { url, errors, data } = await cdp.send('Page.getAppManifest');
        assert.equal(url, `${origin}/manifest.webmanifest`);
        assert.deepEqual(errors, []);
        // The test's browser context is a private one, where no app installs.
        const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
        assert.deepEqual(installabilityErrors.filter(({ errorId }) => errorId !== 'in-incognito'), []);

        const manifest = JSON.parse(data);
        assert.equal(manifest.name, 'Tavrin古文转换');
        assert.ok(manifest.short_name && manifest.short_name.length <= 12, 'a short name for the home screen');
        assert.equal(manifest.display, 'standalone');
        for (const key of ['theme_color', 'background_color']) assert.match(manifest[key], /^#[0-9a-f]{6}$/);
        const purposes = new Set();
        for (const icon of manifest.icons) {
            const response = await page.request.get(new URL(icon.src, url).href);
            assert.equal(response.status(), 200, icon.src);
            assert.equal(pngSize(await response.body()), icon.sizes, icon.src);
            purposes.add(`${icon.purpose} ${icon.sizes}`);
        }
        for (const needed of ['any 192x192', 'any 512x512', 'maskable 512x512']) assert.ok(purposes.has(needed), needed);
        await session.close();
    },
});
