// Shared by the page's tests: serves the built page from 127.0.0.1, opens it
// in headless Chromium (Debian's, driven by playwright-core), logs every
// request the page makes, and runs a list of named checks.
'use strict';

const assert = require('node:assert/strict');
const { chromium } = require('playwright-core');
const { startServer } = require('./static_server.js');

const siteDir = process.env.GUWEN_WEB_SITE;
// Browsers a failed check left open; closed before the next check.
const openBrowsers = new Set();
const chromiumPath = process.env.GUWEN_CHROMIUM || '/usr/bin/chromium';

// Opens the page and waits for its engine. Every request is logged in
// session.requests; session.close() fails if any went elsewhere than the
// page's own server, or failed, or the page logged an error (a breach of its
// Content-Security-Policy among them). contextOptions go to the browser
// context (a phone's screen, service workers blocked); types and host to
// the server (static_server.js); path is where on it the page opens.
async function openPage({ permissions = [], viewport = { width: 1000, height: 700 }, contextOptions = {},
    types = {}, host = {}, path = '/', beforeOpen = async () => {}, ignoreErrors = null } = {}) {
    if (!siteDir) throw new Error('GUWEN_WEB_SITE names the built page');
    const server = await startServer(siteDir, { types, ...host });
    const args = ['--font-render-hinting=none'];
    if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
    const browser = await chromium.launch({ executablePath: chromiumPath, args });
    const context = await browser.newContext({ viewport, ...contextOptions });
    if (permissions.length > 0) await context.grantPermissions(permissions, { origin: server.origin });
    openBrowsers.add({ browser, server });
    const page = await context.newPage();
    const requests = [];
    const failures = [];
    page.on('request', (request) => requests.push(request.url()));
    // A request the page itself gave up (a reload while a font loads) is no
    // failure.
    page.on('requestfailed', (request) => {
        if (request.failure().errorText !== 'net::ERR_ABORTED') failures.push(request.url());
    });
    page.on('response', (response) => {
        if (response.status() >= 400) failures.push(`${response.status()} ${response.url()}`);
    });
    const errors = [];
    page.on('pageerror', (error) => errors.push(String(error)));
    page.on('console', (message) => {
        if (message.type() === 'error') errors.push(`console: ${message.text()}`);
    });
    await beforeOpen(page, context, server);
    await page.goto(`${server.origin}${path}`);
    await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
    return {
        page,
        context,
        browser,
        server,
        origin: server.origin,
        requests,
        async close() {
            await browser.close();
            server.close();
            openBrowsers.clear();
            const foreign = requests.filter((url) => !url.startsWith(`${server.origin}/`) && !url.startsWith('data:'));
            assert.deepEqual(foreign, [], 'the page asked for something beyond its own files');
            const expected = (line) => ignoreErrors !== null && ignoreErrors.test(line);
            assert.deepEqual(failures.filter((line) => !expected(line)), [], 'a request of the page failed');
            assert.deepEqual(errors.filter((line) => !expected(line)), [], 'the page raised an error');
        },
    };
}

// Runs the checks one after another, prints each outcome and sets the exit
// status; a check is an async function.
async function runChecks(checks) {
    let failed = 0;
    for (const [name, check] of Object.entries(checks)) {
        const started = Date.now();
        try {
            await check();
            console.log(`ok   ${name} (${Date.now() - started} ms)`);
        } catch (error) {
            failed += 1;
            console.log(`FAIL ${name}\n${error && error.stack ? error.stack : error}`);
        }
        for (const { browser, server } of openBrowsers) {
            await browser.close();
            server.close();
        }
        openBrowsers.clear();
    }
    process.exitCode = failed === 0 ? 0 : 1;
}

const hex = (bytes) => Buffer.from(bytes).toString('hex');

module.exports = { openPage, runChecks, hex, siteDir };
