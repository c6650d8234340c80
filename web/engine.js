// The page's view of the engine: code page 936 bytes in, bytes out, as
// Uint8Array. Wraps the module's C functions and copies every result out of
// its memory at once, because the next call reuses it. Each layout returns
// null for "no result", like the engine.
'use strict';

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
    };
}

// Resolves to the wrapped engine; createGuwenEngine comes from the module.
function loadGuwenEngine(create) {
    return create().then(wrapGuwenEngine);
}

if (typeof module === 'object' && module.exports) {
    module.exports = { wrapGuwenEngine, loadGuwenEngine };
}
