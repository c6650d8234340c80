// The page's code page 936 boundary against the desktop's: every one- and
// two-byte sequence read, and every character of the Basic Multilingual
// Plane (and a sample beyond) written, give the same result. The browser's
// own GBK decoder, on which the page builds, differs from the desktop's in a
// few named ways; each is listed here, and any new one fails the test.
'use strict';

const assert = require('node:assert/strict');
const { openPage, runChecks } = require('./harness.js');
const { desktopCodec } = require('./oracle.js');

const isTrail = (byte) => byte >= 0x40 && byte <= 0xfe && byte !== 0x7f;

// The differences between TextDecoder('gbk') and the desktop, by kind. Each
// takes the bytes of a sequence and tells whether the difference is of its
// kind; the page corrects every one.
const kKnownDifferences = {
    // The browser reads 0xFF as an error; the desktop as U+F8F5, a character
    // of one byte like 0x80 (the euro sign, the same in both).
    'byte 0xFF is U+F8F5 on the desktop, an error in the browser': (bytes) => bytes.includes(0xff),
    // GB 18030's four-byte sequences start with a lead byte and a digit. The
    // browser waits for the rest and, when it does not come, drops the digit
    // with the lead byte; the desktop knows two bytes at most and keeps it.
    'lead byte and digit: the browser drops the digit': (bytes) =>
        bytes.length >= 2 && bytes[0] >= 0x81 && bytes[0] <= 0xfe && bytes[1] >= 0x30 && bytes[1] <= 0x39,
    // 101 cells that the 2022 edition of GB 18030 moved out of the private
    // use area; checked cell by cell against the page's own list below.
    'cells the browser reads by GB 18030-2022': (bytes) =>
        bytes.length >= 2 && bytes[0] >= 0x81 && bytes[0] <= 0xfe && isTrail(bytes[1]),
};

const fromHex = (hex) => Array.from({ length: hex.length / 2 }, (_, i) => parseInt(hex.substr(2 * i, 2), 16));

let codec;

runChecks({
    async 'page reads and writes every sequence as the desktop does, browser differences named'() {
        codec = desktopCodec();
        const session = await openPage();
        const decodeKeys = Object.keys(codec.decode);
        const encodeKeys = Object.keys(codec.encode);
        const page = await session.page.evaluate(
            ({ decodeKeys, encodeKeys }) => {
                const toHexUnits = (text) =>
                    Array.from({ length: text.length }, (_, i) => text.charCodeAt(i).toString(16).padStart(4, '0')).join('');
                const bytesOf = (hex) => Uint8Array.from({ length: hex.length / 2 }, (_, i) => parseInt(hex.substr(2 * i, 2), 16));
                const textOf = (hex) =>
                    String.fromCharCode(...Array.from({ length: hex.length / 4 }, (_, i) => parseInt(hex.substr(4 * i, 4), 16)));
                const decoder = new TextDecoder('gbk');
                return {
                    decoded: decodeKeys.map((key) => toHexUnits(GbkBoundary.decode(bytesOf(key)))),
                    browser: decodeKeys.map((key) => toHexUnits(decoder.decode(bytesOf(key)))),
                    encoded: encodeKeys.map((key) =>
                        Array.from(GbkBoundary.encode(textOf(key)), (b) => b.toString(16).padStart(2, '0')).join('')),
                    corrections: Array.from(GbkBoundary.corrections, ([cell, { browser, desktop }]) => [cell, browser, desktop]),
                };
            },
            { decodeKeys, encodeKeys },
        );

        const decodeMismatches = decodeKeys.filter((key, i) => page.decoded[i] !== codec.decode[key]);
        assert.deepEqual(decodeMismatches.slice(0, 20).map((key) => `${key}: desktop ${codec.decode[key]}`), [],
            `the page reads ${decodeMismatches.length} sequences otherwise than the desktop`);
        const encodeMismatches = encodeKeys.filter((key, i) => page.encoded[i] !== codec.encode[key]);
        assert.deepEqual(encodeMismatches.slice(0, 20).map((key) => `${key}: desktop ${codec.encode[key]}`), [],
            `the page writes ${encodeMismatches.length} texts otherwise than the desktop`);

        const counts = Object.fromEntries(Object.keys(kKnownDifferences).map((name) => [name, 0]));
        const unnamed = [];
        decodeKeys.forEach((key, i) => {
            if (page.browser[i] === codec.decode[key]) return;
            const kind = Object.keys(kKnownDifferences).find((name) => kKnownDifferences[name](fromHex(key)));
            if (kind) counts[kind] += 1;
            else unnamed.push(`${key}: browser ${page.browser[i]}, desktop ${codec.decode[key]}`);
        });
        assert.deepEqual(unnamed.slice(0, 20), [], 'the browser differs from the desktop in a way no test names');
        for (const [name, count] of Object.entries(counts)) {
            console.log(`     ${count} sequences: ${name}`);
            assert.ok(count > 0, `no longer a difference: ${name}`);
        }

        // The cells: exactly the page's list, and each as the desktop reads it.
        const cellDifferences = decodeKeys.filter((key, i) => key.length === 4 && page.browser[i] !== codec.decode[key] &&
            isTrail(fromHex(key)[1]) && fromHex(key)[0] !== 0xff && !(fromHex(key)[1] >= 0x30 && fromHex(key)[1] <= 0x39));
        assert.deepEqual(cellDifferences.map((key) => parseInt(key, 16)).sort((a, b) => a - b),
            page.corrections.map(([cell]) => cell).sort((a, b) => a - b));
        for (const [cell, browserUnit, desktopUnit] of page.corrections) {
            const key = cell.toString(16);
            assert.equal(codec.decode[key], desktopUnit.toString(16).padStart(4, '0'), `cell ${key}`);
            assert.notEqual(browserUnit, desktopUnit, `cell ${key} reads the same in the browser`);
        }
        await session.close();
    },
});
