// Replays the native engine's cases (engine_cases.cpp) on the WebAssembly
// engine and fails on the first result that differs by a single byte; a
// picture plan is written out as the native side writes it. The .wasm lies
// beside the module.
//   node engine_replay.js ENGINE_MODULE ENGINE_WRAPPER CASES
'use strict';

const fs = require('fs');
const [modulePath, wrapperPath, casesPath] = process.argv.slice(2);
const createGuwenEngine = require(modulePath);
const { loadGuwenEngine } = require(wrapperPath);

function* records(buffer) {
    let at = 0;
    const int = () => {
        const value = buffer.readInt32LE(at);
        at += 4;
        return value;
    };
    const bytes = () => {
        const length = int();
        if (length < 0) return null;
        const slice = new Uint8Array(buffer.subarray(at, at + length));
        at += length;
        return slice;
    };
    while (at < buffer.length) {
        const layout = buffer[at++];
        const charsPerColumn = int();
        const flags = buffer[at++];
        const blockColumns = int();
        yield { layout, charsPerColumn, flags, blockColumns, input: bytes(), separator: bytes(), expected: bytes() };
    }
}

const kPictureStatus = { ready: 0, empty: 1, tooLarge: 2 };

function planBytes(plan) {
    const words = [kPictureStatus[plan.status]];
    for (const size of [plan.width, plan.height]) words.push(size % 2 ** 32, Math.floor(size / 2 ** 32));
    words.push(plan.em, plan.rowPitch, plan.baseline, plan.glyphs.length / 4, ...plan.glyphs);
    const bytes = Buffer.alloc(4 * words.length);
    words.forEach((word, i) => bytes.writeUInt32LE(word >>> 0, 4 * i));
    return new Uint8Array(bytes);
}

const hex = (bytes) => (bytes ? Buffer.from(bytes).toString('hex') : 'no result');

loadGuwenEngine(createGuwenEngine, fs.readFileSync(modulePath.replace(/\.js$/, '.wasm'))).then((engine) => {
    let count = 0;
    for (const c of records(fs.readFileSync(casesPath))) {
        let actual;
        if (c.layout === 0) {
            actual = engine.convertToColumns(c.input, {
                charsPerColumn: c.charsPerColumn,
                traditional: (c.flags & 1) !== 0,
                removeSpaces: (c.flags & 2) !== 0,
                fullWidth: (c.flags & 4) !== 0,
                verticalPunctuation: (c.flags & 8) !== 0,
                byLine: (c.flags & 16) !== 0,
                removePunctuation: (c.flags & 32) !== 0,
                blockColumns: c.blockColumns,
            });
        } else if (c.layout === 1) {
            actual = engine.makeSlantedText(c.input);
        } else if (c.layout === 4) {
            actual = engine.toSimplified(c.input);
        } else if (c.layout === 5) {
            actual = engine.toTraditional(c.input);
        } else if (c.layout === 6) {
            actual = engine.readColumnsAsLines(c.input, (c.flags & 1) !== 0);
        } else if (c.layout === 3) {
            actual = planBytes(engine.layOutPicture(c.input, c.charsPerColumn));
        } else {
            actual = engine.decorateLines(c.input, c.separator);
        }
        if (hex(actual) !== hex(c.expected)) {
            console.error(`case ${count} (layout ${c.layout}, per column ${c.charsPerColumn},` +
                ` flags ${c.flags}, block columns ${c.blockColumns}) input ${hex(c.input)} separator ${hex(c.separator)}`);
            console.error(`  native ${hex(c.expected)}`);
            console.error(`  wasm   ${hex(actual)}`);
            process.exit(1);
        }
        ++count;
    }
    if (count === 0) {
        console.error('no cases');
        process.exit(1);
    }
    console.log(`${count} cases give the same bytes, picture plans included`);
});
