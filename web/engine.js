// The page's view of the engine: code page 936 bytes in, bytes out, as
// Uint8Array. Wraps the module's C functions and copies every result out of
// its memory at once, because the next call reuses it. Each layout returns
// null for "no result", like the engine, and throws GuwenMemoryError where
// the text needs more memory than the browser gives.
'use strict';

const kPictureStatus = ['ready', 'empty', 'tooLarge'];
const kPictureHeaderWords = 13;

// The module's memory grows as a text needs it; on a phone it may not be
// able to, and the call is not made (or its result not taken). The engine
// works on for texts that fit.
class GuwenMemoryError extends Error {
    constructor() {
        super('the text needs more memory than the browser gives');
        this.name = 'GuwenMemoryError';
    }
}

// module is the engine's instance; renew, where given, resolves to a new
// one. An engine that ran out of memory inside a layout stopped half way:
// its memory still holds that layout's buffers and its stack is not
// unwound, so it is replaced by a new instance (of the module already
// compiled) before the next call; renewal() says when it is there.
function wrapGuwenEngine(first, renew = null) {
    let module = first;
    let renewing = null;

    function startAgain() {
        module = null;
        if (!renew) return;
        renewing = renew().then((fresh) => {
            module = fresh;
        }, () => {}).then(() => {
            renewing = null;
        });
    }

    // Runs one call of the engine; a failure for want of memory leaves the
    // page's view of the engine working.
    function run(call) {
        if (!module) throw new GuwenMemoryError();
        try {
            return call(module);
        } catch (error) {
            if (error instanceof GuwenMemoryError) throw error;
            // The engine traps when it cannot allocate (engine_binding.cpp);
            // copying a result out may find no memory on the JavaScript side.
            if (!(error instanceof RangeError) && !(error instanceof WebAssembly.RuntimeError)) throw error;
            startAgain();
            throw new GuwenMemoryError();
        }
    }

    // A pointer of 0 is the module's allocator saying no: writing there
    // would overwrite the module's own data.
    function withBytes(arrays, call) {
        return run((engine) => {
            const pointers = [];
            try {
                for (const bytes of arrays) {
                    const pointer = engine._malloc(Math.max(bytes.length, 1));
                    if (!pointer) throw new GuwenMemoryError();
                    pointers.push(pointer);
                    engine.HEAPU8.set(bytes, pointer);
                }
                return call(engine, pointers);
            } finally {
                pointers.forEach((pointer) => engine._free(pointer));
            }
        });
    }

    function takeResult(engine, length) {
        if (length < 0) return null;
        try {
            const pointer = engine._guwenResultData();
            return engine.HEAPU8.slice(pointer, pointer + length);
        } finally {
            engine._guwenReleaseResult();
        }
    }

    // The plan's words (engine_binding.cpp): sizes of 64 bits come as two
    // words, low first.
    function takePicture(engine, count) {
        const pointer = engine._guwenPictureData();
        const words = new Int32Array(engine.HEAPU8.buffer, pointer, count).slice();
        engine._guwenReleasePicture();
        const wide = (at) => words[at + 1] * 2 ** 32 + (words[at] >>> 0);
        return {
            status: kPictureStatus[words[0]],
            width: wide(1),
            height: wide(3),
            maxSide: wide(5),
            maxPixels: wide(7),
            em: words[9],
            rowPitch: words[10],
            baseline: words[11],
            // Four numbers a glyph: its cell's left edge, its baseline, and
            // the offset and length of its bytes in the text.
            glyphs: words.subarray(kPictureHeaderWords, kPictureHeaderWords + 4 * words[12]),
        };
    }

    return {
        // The new instance on its way after a failure, as a promise, or
        // null while the engine takes calls.
        renewal() {
            if (!module && !renewing) startAgain();
            return renewing;
        },
        convertToColumns(source, options) {
            return withBytes([source], (engine, [pointer]) =>
                takeResult(engine, engine._guwenConvertToColumns(
                    pointer, source.length, options.charsPerColumn | 0,
                    options.traditional ? 1 : 0, options.removeSpaces ? 1 : 0,
                    options.fullWidth ? 1 : 0, options.verticalPunctuation ? 1 : 0,
                    options.byLine ? 1 : 0, options.removePunctuation ? 1 : 0,
                    options.blockColumns | 0)));
        },
        // The text with its characters mapped; it keeps its length.
        toSimplified(text) {
            return withBytes([text], (engine, [pointer]) =>
                takeResult(engine, engine._guwenToSimplified(pointer, text.length)));
        },
        toTraditional(text) {
            return withBytes([text], (engine, [pointer]) =>
                takeResult(engine, engine._guwenToTraditional(pointer, text.length)));
        },
        // A column layout read back: one line a column, or with join all in
        // one line.
        readColumnsAsLines(text, join = false) {
            return withBytes([text], (engine, [pointer]) =>
                takeResult(engine, engine._guwenReadColumnsAsLines(pointer, text.length, join ? 1 : 0)));
        },
        makeSlantedText(source) {
            return withBytes([source], (engine, [pointer]) =>
                takeResult(engine, engine._guwenMakeSlantedText(pointer, source.length)));
        },
        decorateLines(text, separator) {
            return withBytes([text, separator], (engine, [textPointer, separatorPointer]) =>
                takeResult(engine, engine._guwenDecorateLines(
                    textPointer, text.length, separatorPointer, separator.length)));
        },
        parseInteger(text) {
            return withBytes([text], (engine, [pointer]) => engine._guwenParseInteger(pointer, text.length));
        },
        // Where each character of the text stands in its picture, and the
        // picture's size; scale 1 draws an em of 32 pixels.
        layOutPicture(text, scale) {
            return withBytes([text], (engine, [pointer]) =>
                takePicture(engine, engine._guwenLayOutPicture(pointer, text.length, scale | 0)));
        },
    };
}

// Compiles the WebAssembly while it downloads. A server that sends the file
// with a type other than application/wasm makes the streaming compiler
// refuse it; then it compiles from the whole download, read from a copy of
// the same response rather than a second request.
async function instantiateGuwenWasm(wasm, imports) {
    if (typeof wasm !== 'string') return WebAssembly.instantiate(wasm, imports);
    const response = await fetch(wasm);
    if (!response.ok) throw new Error(`${wasm}: ${response.status}`);
    if (WebAssembly.instantiateStreaming) {
        try {
            return await WebAssembly.instantiateStreaming(response.clone(), imports);
        } catch (error) {
            if (!(error instanceof TypeError)) throw error;
        }
    }
    return WebAssembly.instantiate(await response.arrayBuffer(), imports);
}

// Resolves to the wrapped engine; createGuwenEngine comes from the module.
// wasm is the address of guwen_engine.wasm or, outside a browser, its bytes.
// A new instance, where one is needed, comes from the module compiled the
// first time.
function loadGuwenEngine(create, wasm = 'guwen_engine.wasm') {
    let compiled = null;
    const start = () => new Promise((resolve, reject) => {
        create({
            instantiateWasm(imports, receiveInstance) {
                const made = compiled
                    ? WebAssembly.instantiate(compiled, imports).then((instance) => ({ instance, module: compiled }))
                    : instantiateGuwenWasm(wasm, imports);
                made.then(({ instance, module }) => {
                    compiled = module;
                    receiveInstance(instance, module);
                }, reject);
                return {};
            },
        }).then(resolve, reject);
    });
    return start().then((module) => wrapGuwenEngine(module, start));
}

if (typeof module === 'object' && module.exports) {
    module.exports = { wrapGuwenEngine, loadGuwenEngine, instantiateGuwenWasm, GuwenMemoryError };
}
