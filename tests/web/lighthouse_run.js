// Runs Lighthouse (npm, pinned in package.json) on a page with Debian's
// Chromium, in its default mobile profile, and gives its report as an
// object. Lighthouse finds the browser through CHROME_PATH.
'use strict';

const { pathToFileURL } = require('node:url');

// Both are ECMAScript modules, whose import() does not look in NODE_PATH,
// where the tests' packages are; require.resolve does.
function importFromNodePath(name) {
    return import(pathToFileURL(require.resolve(name)).href);
}

async function runLighthouse(url, categories) {
    process.env.CHROME_PATH ||= process.env.GUWEN_CHROMIUM || '/usr/bin/chromium';
    const { default: lighthouse } = await importFromNodePath('lighthouse');
    const chromeLauncher = await importFromNodePath('chrome-launcher');
    const flags = ['--headless=new', '--font-render-hinting=none'];
    if (process.getuid && process.getuid() === 0) flags.push('--no-sandbox');
    const chrome = await chromeLauncher.launch({ chromeFlags: flags });
    try {
        const result = await lighthouse(url, {
            port: chrome.port,
            output: 'json',
            logLevel: 'error',
            onlyCategories: categories,
        });
        return result.lhr;
    } finally {
        await chrome.kill();
    }
}

module.exports = { runLighthouse };
