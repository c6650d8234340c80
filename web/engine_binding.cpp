// The engine's three layouts and its integer parsing as plain C functions for
// the page's JavaScript. Bytes cross as (pointer, length) pairs into the
// module's memory: a JavaScript string would be taken as UTF-8 and the code
// page 936 bytes would not survive. A layout's result stays here until the
// next call; its length comes back, or -1 for no result.

#include <emscripten/emscripten.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "layout/column_conversion.h"
#include "layout/line_decoration.h"
#include "layout/slanted_text.h"
#include "text/gbk_text.h"

namespace {

guwen::GbkText lastResult;

std::string_view bytesAt(const char* data, std::int32_t length) {
    if (data == nullptr || length <= 0) return {};
    return {data, static_cast<std::size_t>(length)};
}

std::int32_t keep(std::optional<guwen::GbkText> result) {
    if (!result) {
        lastResult.clear();
        return -1;
    }
    lastResult = std::move(*result);
    return static_cast<std::int32_t>(lastResult.size());
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE std::int32_t guwenConvertToColumns(
    const char* source, std::int32_t sourceLength, std::int32_t charsPerColumn,
    std::int32_t traditional, std::int32_t removeSpaces, std::int32_t fullWidth,
    std::int32_t verticalPunctuation, std::int32_t byLine) {
    guwen::ConversionOptions options;
    options.source = guwen::GbkText(bytesAt(source, sourceLength));
    options.charsPerColumn = charsPerColumn;
    options.traditional = traditional != 0;
    options.removeSpaces = removeSpaces != 0;
    options.fullWidth = fullWidth != 0;
    options.verticalPunctuation = verticalPunctuation != 0;
    options.byLine = byLine != 0;
    return keep(guwen::convertToColumns(options));
}

EMSCRIPTEN_KEEPALIVE std::int32_t guwenMakeSlantedText(const char* source,
                                                       std::int32_t sourceLength) {
    return keep(guwen::makeSlantedText(bytesAt(source, sourceLength)));
}

EMSCRIPTEN_KEEPALIVE std::int32_t guwenDecorateLines(const char* text, std::int32_t textLength,
                                                     const char* separator,
                                                     std::int32_t separatorLength) {
    return keep(
        guwen::decorateLines(bytesAt(text, textLength), bytesAt(separator, separatorLength)));
}

EMSCRIPTEN_KEEPALIVE std::int32_t guwenParseInteger(const char* text, std::int32_t length) {
    return guwen::parseInteger(bytesAt(text, length));
}

// The bytes of the last result; valid until the next layout call.
EMSCRIPTEN_KEEPALIVE const char* guwenResultData() { return lastResult.data(); }

// Gives the memory of the last result back once the page has copied it.
EMSCRIPTEN_KEEPALIVE void guwenReleaseResult() { guwen::GbkText().swap(lastResult); }

}  // extern "C"
