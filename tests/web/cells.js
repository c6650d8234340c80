// Where the result box draws each character: its cells must line up. In the
// box's font every one-byte character is exactly half as wide as a two-byte
// one, so the k-th cell of every row starts at the same x. Measured on a
// copy of the box's text in the box's own font, character by character.
'use strict';

const assert = require('node:assert/strict');

// The characters of text whose face of the cell font has not loaded: were
// the text shown now, they would be drawn in a fallback font. Characters no
// face covers at all (the code page's private use area, which the font
// lacks) do not count. Runs in the page.
function uncoveredInPage(text) {
    const ranges = [];
    for (const face of document.fonts) {
        if (face.family.replace(/"/g, '') !== 'Guwen Cell') continue;
        for (const range of face.unicodeRange.split(',')) {
            const [first, last = first] = range.trim().slice(2).split('-').map((hex) => parseInt(hex, 16));
            ranges.push({ first, last, loaded: face.status === 'loaded' });
        }
    }
    return Array.from(new Set(text)).filter((character) => {
        const code = character.codePointAt(0);
        const faces = ranges.filter(({ first, last }) => first <= code && code <= last);
        return faces.length > 0 && !faces.some(({ loaded }) => loaded);
    });
}

const uncovered = (page, text) => page.evaluate(uncoveredInPage, text);

// Whether the result box shows its text now, and which of its characters
// its cell font could not draw yet.
async function resultBoxNow(page) {
    const { shown, text } = await page.evaluate(() => {
        const box = document.getElementById('编辑框2');
        return { shown: getComputedStyle(box).color !== 'rgba(0, 0, 0, 0)', text: box.value };
    });
    return { shown, text, uncovered: await uncovered(page, text) };
}

// For each row of the result box, where each character starts (pixels from
// the row's start), its width, and its byte offset in the row; and the width
// of half a cell, from the ideographic space.
async function measureRows(page) {
    return page.evaluate(async () => {
        // The slices of the cell font arrive after the first paint, the box
        // shows its text once they have come; measure then.
        const box = document.getElementById('编辑框2');
        await new Promise((resolve) => {
            const wait = () => (box.classList.contains('cells-pending') ? requestAnimationFrame(wait) : resolve());
            wait();
        });
        const style = getComputedStyle(box);
        const mirror = document.createElement('pre');
        for (const property of ['fontFamily', 'fontSize', 'fontWeight', 'fontStyle', 'letterSpacing', 'tabSize',
            'textSpacingTrim', 'fontKerning', 'fontVariantLigatures', 'fontFeatureSettings']) {
            mirror.style[property] = style[property];
        }
        Object.assign(mirror.style, { position: 'absolute', left: '0', top: '0', margin: '0', whiteSpace: 'pre' });
        document.body.append(mirror);
        const measure = (line) => {
            mirror.textContent = line;
            const node = mirror.firstChild;
            const range = document.createRange();
            const start = mirror.getBoundingClientRect().left;
            const positions = [];
            let offset = 0;
            for (let i = 0; i < line.length; ++i) {
                range.setStart(node, i);
                range.setEnd(node, i + 1);
                const rect = range.getBoundingClientRect();
                const bytes = GbkBoundary.encode(line[i]).length;
                positions.push({ character: line[i], offset, bytes, x: rect.left - start, width: rect.width });
                offset += bytes;
            }
            return positions;
        };
        const spaces = measure('　'.repeat(100));
        // Positions fall on whole cells; a range's width is rounded up.
        const half = spaces[99].x / 198;
        const rows = box.value.split('\n').map(measure);
        mirror.remove();
        return { half, rows, family: style.fontFamily, text: box.value };
    });
}

// Fails where a character's cell does not start at its byte offset times
// half a cell, or is not as wide as its bytes.
async function checkCells(page, what) {
    const { half, rows, family, text } = await measureRows(page);
    assert.ok(half > 3, `half a cell of ${half} px`);
    assert.ok(family.includes('Guwen Cell'), `${what}: the result box's font is ${family}`);
    const faces = await page.evaluate(() => Array.from(document.fonts)
        .filter((face) => face.family.replace(/"/g, '') === 'Guwen Cell').length);
    assert.ok(faces > 1, `${what}: the page has ${faces} faces of the cell font`);
    assert.deepEqual(await uncovered(page, `${text}　`), [], `${what}: not drawn in the cell font`);
    const misplaced = [];
    for (const row of rows) {
        for (const { character, offset, bytes, x, width } of row) {
            const offCell = Math.abs(x - offset * half) > 0.1 || Math.abs(width - bytes * half) > 0.05;
            if (!offCell) continue;
            misplaced.push(`${character} U+${character.charCodeAt(0).toString(16)} at byte ${offset}: ` +
                `x ${x.toFixed(2)} width ${width.toFixed(2)}, cell at ${(offset * half).toFixed(2)} width ${(bytes * half).toFixed(2)}`);
        }
    }
    assert.deepEqual(misplaced.slice(0, 20), [], `${what}: ${misplaced.length} characters off their cells`);
}

module.exports = { measureRows, checkCells, uncovered, uncoveredInPage, resultBoxNow };
