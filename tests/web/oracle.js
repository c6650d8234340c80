// Runs the desktop oracle (desktop_oracle.cpp) offscreen and reads its JSON.
'use strict';

const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

const oraclePath = process.env.GUWEN_DESKTOP_ORACLE;

function runOracle(args) {
    if (!oraclePath) throw new Error('GUWEN_DESKTOP_ORACLE names the desktop oracle');
    const output = execFileSync(oraclePath, args, {
        env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' },
        maxBuffer: 64 * 1024 * 1024,
        stdio: ['ignore', 'pipe', 'inherit'],
    });
    return JSON.parse(output.toString('utf8'));
}

// The desktop's boundary: { decode: {bytesHex: unitsHex}, encode: {unitsHex: bytesHex} }.
function desktopCodec() {
    return runOracle(['codec']);
}

// The result box after each case, as the window leaves it: { text, bytes }.
function desktopResults(cases) {
    const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'guwen-web-')), 'cases.json');
    fs.writeFileSync(file, JSON.stringify(cases));
    try {
        return runOracle(['window', file]);
    } finally {
        fs.rmSync(path.dirname(file), { recursive: true, force: true });
    }
}

module.exports = { desktopCodec, desktopResults };
