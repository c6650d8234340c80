// The result box lines its cells up: in its font every one-byte character is
// exactly half as wide as a two-byte one, so the k-th cell of every row
// starts at the same x. Measured on a copy of the box's text in the box's
// own font, character by character.
//
// The page ships the desktop's cell font (cell_font.css); without it the
// fallback faces draw Greek, Cyrillic, pinyin letters and signs such as "¤"
// narrower or wider than a cell, so every check here also asks that the box
// really uses it.
'use strict';

const assert = require('node:assert/strict');
const { openPage, runChecks } = require('./harness.js');

// Every two-byte character of the code page's symbol rows A1..A9.
function symbolRows() {
    let text = '';
    for (let lead = 0xa1; lead <= 0xa9; ++lead) {
        for (let trail = 0xa1; trail <= 0xfe; ++trail) text += `${lead.toString(16)}${trail.toString(16)}`;
    }
    return text;
}

// For each row of the result box, where each character starts (pixels from
// the row's start), its width, and its byte offset in the row; and the width
// of half a cell, from the ideographic space.
async function measureRows(page) {
    return page.evaluate(async () => {
        // A web font arrives after the first paint; measure with it.
        await document.fonts.ready;
        const box = document.getElementById('编辑框2');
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
        const cellFont = style.fontFamily.includes('Guwen Cell') && document.fonts.check(`16px "Guwen Cell"`);
        return { half, rows, cellFont };
    });
}

// Fails where a character's cell does not start at its byte offset times
// half a cell, or is not as wide as its bytes.
async function checkCells(page, what) {
    const { half, rows, cellFont } = await measureRows(page);
    assert.ok(half > 3, `half a cell of ${half} px`);
    assert.ok(cellFont, `${what}: the result box is not drawn in its cell font`);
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

runChecks({
    async 'columns of one- and two-byte characters line up, also decorated with the arrow'() {
        const session = await openPage();
        const { page } = session;
        await page.fill('#编辑框1', '白日 依山尽 abc 黄河12入海流,欲穷千里目 更上一层楼xyz。“好”');
        await page.setChecked('#选择框2', false);
        await page.fill('#编辑框3', '4');
        await page.click('#转换');
        await checkCells(page, 'half-width columns');
        // Decoration steps by two bytes and would split the one-byte
        // characters into broken halves; it decorates full-width columns.
        await page.setChecked('#选择框2', true);
        await page.click('#转换');
        await page.click('#美化');
        await checkCells(page, 'decorated with the arrow');
        await session.close();
    },

    async 'every symbol of the code page takes one cell'() {
        const session = await openPage();
        const { page } = session;
        const symbols = await page.evaluate((hex) => GbkBoundary.decode(
            Uint8Array.from({ length: hex.length / 2 }, (_, i) => parseInt(hex.substr(2 * i, 2), 16))), symbolRows());
        await page.fill('#编辑框1', symbols);
        await page.fill('#编辑框3', '24');
        await page.setChecked('#选择框3', false);
        await page.click('#转换');
        await checkCells(page, 'symbols');
        await page.click('#单选框2');
        await page.click('#美化');
        await checkCells(page, 'symbols decorated with the currency sign');
        await session.close();
    },
});
