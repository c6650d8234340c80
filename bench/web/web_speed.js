// The page as a new visitor on a phone meets it: a phone-sized headless
// Chromium (390 x 844 at 3x) on a slow mobile link (1.6 Mbit/s down, 150 ms
// round trip, emulated through the DevTools protocol). For each visit it
// prints the bytes the page received and the server sent, when the engine
// was ready and when the result of "古文转换" was drawn in the cell font
// (every character's slice loaded, the text no longer held back), in
// seconds from the start of the navigation:
//   - first visit, empty cache, the worked example (the four lines of
//     白日依山尽);
//   - second visit of the same browser (service worker and HTTP cache);
//   - first visit with a 1,000-character classical text (many slices).
// Then Lighthouse's scores for the page (mobile, its own simulated slow 4G).
//   node web_speed.js SITE_DIR [--no-lighthouse]
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const { chromium } = require('playwright-core');
const { startServer } = require('../../tests/web/static_server.js');
const { runLighthouse } = require('../../tests/web/lighthouse_run.js');

const siteDir = path.resolve(process.argv[2]);
const withLighthouse = !process.argv.includes('--no-lighthouse');
const chromiumPath = process.env.GUWEN_CHROMIUM || '/usr/bin/chromium';
const kExample = '白日依山尽\n黄河入海流\n欲穷千里目\n更上一层楼';
const kClassical = fs.readFileSync(path.join(__dirname, 'classical_text.txt'), 'utf8').trim();
const kLink = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8 };
const kPhone = {
    viewport: { width: 390, height: 844 },
    deviceScaleFactor: 3,
    isMobile: true,
    hasTouch: true,
    userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) ' +
        'Chrome/156.0.0.0 Mobile Safari/537.36',
};

// The page's own emulation does not reach its service worker, which then
// fetches at full speed: every service worker gets the same slow link.
async function slowServiceWorkers(browser) {
    const session = await browser.newBrowserCDPSession();
    let id = 0;
    const sendTo = (sessionId, method, params) => session.send('Target.sendMessageToTarget',
        { sessionId, message: JSON.stringify({ id: ++id, method, params }) });
    session.on('Target.targetCreated', async ({ targetInfo }) => {
        if (targetInfo.type !== 'service_worker') return;
        try {
            const { sessionId } = await session.send('Target.attachToTarget',
                { targetId: targetInfo.targetId, flatten: false });
            await sendTo(sessionId, 'Network.enable', {});
            await sendTo(sessionId, 'Network.emulateNetworkConditions', kLink);
        } catch (error) {
            console.error(`the service worker keeps the full speed: ${error.message}`);
        }
    });
    await session.send('Target.setDiscoverTargets', { discover: true });
}

async function quiet(server, ms) {
    let count = -1;
    while (count !== server.served.length) {
        count = server.served.length;
        await new Promise((resolve) => setTimeout(resolve, ms));
    }
}

// One visit in a new tab of the context: opens the page, waits for the
// engine, types the text and presses "古文转换", waits until the result box
// shows it in the cell font.
async function visit(context, server, text) {
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', kLink);
    // What reached the page over the link, headers included; the server's
    // count also has the service worker's own requests.
    let received = 0;
    cdp.on('Network.loadingFinished', (event) => { received += event.encodedDataLength; });
    const firstServed = server.served.length;
    const bytesSince = () => server.served.slice(firstServed).reduce((sum, entry) => sum + entry.bytes, 0);
    await page.goto(`${server.origin}/`, { waitUntil: 'commit' });
    const engine = await (await page.waitForFunction(
        () => document.documentElement.dataset.ready === 'true' && performance.now(),
        null, { polling: 'raf', timeout: 120000 })).jsonValue();
    await page.fill('#编辑框1', text);
    await page.click('#转换');
    const drawn = await (await page.waitForFunction(() => {
        const box = document.getElementById('编辑框2');
        return box.value !== '' && document.fonts.check('16px "Guwen Cell"', box.value) &&
            getComputedStyle(box).color !== 'rgba(0, 0, 0, 0)' && performance.now();
    }, null, { polling: 'raf', timeout: 120000 })).jsonValue();
    const atDrawn = bytesSince();
    const receivedAtDrawn = received;
    const files = server.served.length - firstServed;
    await page.evaluate(() => 'serviceWorker' in navigator && navigator.serviceWorker.ready);
    await quiet(server, 1500);
    const settled = bytesSince();
    await page.close();
    return { engine, drawn, atDrawn, settled, files, receivedAtDrawn };
}

const kib = (bytes) => `${(bytes / 1024).toFixed(0)} KiB`;
const ms = (value) => `${(value / 1000).toFixed(2)} s`;

function report(name, r) {
    console.log(`${name}: engine ready ${ms(r.engine)}, result in the cell font ${ms(r.drawn)}; ` +
        `until then the page received ${kib(r.receivedAtDrawn)} and the server sent ${kib(r.atDrawn)} ` +
        `in ${r.files} files; ${kib(r.settled)} once settled`);
}

async function main() {
    const args = process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [];
    const browser = await chromium.launch({ executablePath: chromiumPath, args });
    const server = await startServer(siteDir);
    await slowServiceWorkers(browser);
    try {
        let context = await browser.newContext(kPhone);
        report('first visit, worked example', await visit(context, server, kExample));
        report('second visit, worked example', await visit(context, server, kExample));
        await context.close();
        context = await browser.newContext(kPhone);
        report('first visit, 1,000 characters', await visit(context, server, kClassical));
        await context.close();
    } finally {
        await browser.close();
    }
    if (withLighthouse) {
        const lhr = await runLighthouse(`${server.origin}/`);
        const scores = Object.values(lhr.categories).map((c) => `${c.title} ${Math.round(c.score * 100)}`);
        console.log(`Lighthouse ${lhr.lighthouseVersion} (mobile, simulated slow 4G): ${scores.join(', ')}`);
        for (const id of ['first-contentful-paint', 'largest-contentful-paint', 'total-blocking-time',
            'cumulative-layout-shift', 'speed-index']) {
            console.log(`  ${lhr.audits[id].title}: ${lhr.audits[id].displayValue}`);
        }
    }
    server.close();
}

main().catch((error) => {
    console.error(error);
    process.exit(1);
});
