// The page's view of the engine: code page 936 bytes in, bytes out, as
// Uint8Array. Wraps the module's C functions and copies every result out of
// its memory at once, because the next call reuses it. Each layout returns
// null for "no result", like the engine.
'use strict';

const kPictureStatus = ['ready', 'empty', 'tooLarge'];
const kPictureHeaderWords = 13;

function wrapGuwenEngine(module) {
    function withBytes(arrays, call) {
        const pointers = arrays.map((bytes) => {
            const pointer = module._malloc(Math.max(bytes.length, 1));
            module.HEAPU8.set(bytes, pointer);
            return pointer;
        });
        try {
            return call(pointers);
        } finally {
            pointers.forEach((pointer) => module._free(pointer));
        }
    }

    function takeResult(length) {
        if (length < 0) return null;
        const pointer = module._guwenResultData();
        const result = module.HEAPU8.slice(pointer, pointer + length);
        module._guwenReleaseResult();
        return result;
    }

    // The plan's words (engine_binding.cpp): sizes of 64 bits come as two
    // words, low first.
    function takePicture(count) {
        const pointer = module._guwenPictureData();
        const words = new Int32Array(module.HEAPU8.buffer, pointer, count).slice();
        module._guwenReleasePicture();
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
        convertToColumns(source, options) {
            return withBytes([source], ([pointer]) =>
                takeResult(module._guwenConvertToColumns(
                    pointer, source.length, options.charsPerColumn | 0,
                    options.traditional ? 1 : 0, options.removeSpaces ? 1 : 0,
                    options.fullWidth ? 1 : 0, options.verticalPunctuation ? 1 : 0,
                    options.byLine ? 1 : 0)));
        },
        makeSlantedText(source) {
            return withBytes([source], ([pointer]) =>
                takeResult(module._guwenMakeSlantedText(pointer, source.length)));
        },
        decorateLines(text, separator) {
            return withBytes([text, separator], ([textPointer, separatorPointer]) =>
                takeResult(module._guwenDecorateLines(
                    textPointer, text.length, separatorPointer, separator.length)));
        },
        parseInteger(text) {
            return withBytes([text], ([pointer]) => module._guwenParseInteger(pointer, text.length));
        },
        // Where each character of the text stands in its picture, and the
        // picture's size; scale 1 draws an em of 32 pixels.
        layOutPicture(text, scale) {
            return withBytes([text], ([pointer]) =>
                takePicture(module._guwenLayOutPicture(pointer, text.length, scale | 0)));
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
function loadGuwenEngine(create, wasm = 'guwen_engine.wasm') {
    return new Promise((resolve, reject) => {
        create({
            instantiateWasm(imports, receiveInstance) {
                instantiateGuwenWasm(wasm, imports).then(
                    ({ instance, module }) => receiveInstance(instance, module), reject);
                return {};
            },
        }).then((module) => resolve(wrapGuwenEngine(module)), reject);
    });
}

if (typeof module === 'object' && module.exports) {
    module.exports = { wrapGuwenEngine, loadGuwenEngine, instantiateGuwenWasm };
}
