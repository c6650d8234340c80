// The engine's three layouts, the two character mappings, the reading of
// columns back into lines, its integer parsing and the plan of a picture as
// plain C functions for the page's JavaScript. Bytes cross as (pointer,
// length) pairs into the module's memory: a JavaScript string would be taken
// as UTF-8 and the code page 936 bytes would not survive. A layout's result
// stays here until the next call; its length comes back, or -1 for no
// result.
//
// The module's memory grows as a text needs it, and on a phone it may not
// be able to. An allocation that fails traps, in the engine as here, so the
// call ends with an error the page reports and no result: never a result
// written through a null pointer.

#include <emscripten/emscripten.h>

#include <cstddef>
#include <cstdint>
#include <new>
#include <optional>
#include <string_view>
#include <vector>

#include "layout/column_conversion.h"
#include "layout/column_reading.h"
#include "layout/line_decoration.h"
#include "layout/picture_layout.h"
#include "layout/slanted_text.h"
#include "text/gbk_text.h"
#include "text/simplified.h"
#include "text/traditional.h"

namespace {

// Whether a failed operator new throws, aborts or returns null depends on
// how the C++ library was built; a handler that traps settles it.
[[noreturn]] void outOfMemory() { __builtin_trap(); }
[[maybe_unused]] const std::new_handler previousNewHandler = std::set_new_handler(outOfMemory);

guwen::GbkText lastResult;
// The last picture plan as 32-bit words (see guwenLayOutPicture).
std::vector<std::int32_t> lastPicture;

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

// A 64-bit size as two words, low first: a text over the limits may need
// more than 2^31 pixels a side, and the page says how many.
std::int32_t* putWide(std::int32_t* at, std::int64_t value) {
    const auto bits = static_cast<std::uint64_t>(value);
    at[0] = static_cast<std::int32_t>(static_cast<std::uint32_t>(bits & 0xFFFFFFFFU));
    at[1] = static_cast<std::int32_t>(static_cast<std::uint32_t>(bits >> 32U));
    return at + 2;
}

std::int32_t statusWord(guwen::PictureStatus status) {
    switch (status) {
        case guwen::PictureStatus::Ready:
            return 0;
        case guwen::PictureStatus::Empty:
            return 1;
        case guwen::PictureStatus::TooLarge:
            return 2;
    }
    return 1;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE std::int32_t guwenConvertToColumns(
    const char* source, std::int32_t sourceLength, std::int32_t charsPerColumn,
    std::int32_t traditional, std::int32_t removeSpaces, std::int32_t fullWidth,
    std::int32_t verticalPunctuation, std::int32_t byLine, std::int32_t removePunctuation,
    std::int32_t blockColumns) {
    guwen::ConversionOptions options;
    options.source = guwen::GbkText(bytesAt(source, sourceLength));
    options.charsPerColumn = charsPerColumn;
    options.traditional = traditional != 0;
    options.removeSpaces = removeSpaces != 0;
    options.fullWidth = fullWidth != 0;
    options.verticalPunctuation = verticalPunctuation != 0;
    options.byLine = byLine != 0;
    options.removePunctuation = removePunctuation != 0;
    options.blockColumns = blockColumns;
    return keep(guwen::convertToColumns(options));
}

EMSCRIPTEN_KEEPALIVE std::int32_t guwenToSimplified(const char* text, std::int32_t length) {
    return keep(guwen::toSimplified(bytesAt(text, length)));
}

EMSCRIPTEN_KEEPALIVE std::int32_t guwenToTraditional(const char* text, std::int32_t length) {
    return keep(guwen::toTraditional(bytesAt(text, length)));
}

EMSCRIPTEN_KEEPALIVE std::int32_t guwenReadColumnsAsLines(const char* text, std::int32_t length,
                                                          std::int32_t join) {
    return keep(guwen::readColumnsAsLines(bytesAt(text, length), join != 0));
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

// Plans the picture of a text and keeps the plan as 32-bit words: the status
// (0 ready, 1 empty, 2 too large), the width, the height and the two limits
// as two words each, then the em, the row pitch, the baseline and the
// number of glyphs, and for every glyph its x, baseline, byte offset and
// byte length. The page states the limits from here, so they are written
// down only once. Returns the number of words.
EMSCRIPTEN_KEEPALIVE std::int32_t guwenLayOutPicture(const char* text, std::int32_t textLength,
                                                     std::int32_t scale) {
    const guwen::PictureLayout layout = guwen::layOutPicture(bytesAt(text, textLength), scale);
    constexpr std::size_t kHeaderWords = 13;
    lastPicture.assign(kHeaderWords + 4 * layout.glyphs.size(), 0);
    std::int32_t* at = lastPicture.data();
    *at++ = statusWord(layout.status);
    at = putWide(at, layout.width);
    at = putWide(at, layout.height);
    at = putWide(at, guwen::kPictureLimits.maxSide);
    at = putWide(at, guwen::kPictureLimits.maxPixels);
    *at++ = layout.em;
    *at++ = layout.rowPitch;
    *at++ = layout.baseline;
    *at++ = static_cast<std::int32_t>(layout.glyphs.size());
    for (const guwen::PictureGlyph& glyph : layout.glyphs) {
        *at++ = glyph.x;
        *at++ = glyph.baseline;
        *at++ = static_cast<std::int32_t>(glyph.offset);
        *at++ = static_cast<std::int32_t>(glyph.length);
    }
    return static_cast<std::int32_t>(lastPicture.size());
}

// The words of the last picture plan; valid until the next plan.
EMSCRIPTEN_KEEPALIVE const std::int32_t* guwenPictureData() { return lastPicture.data(); }

EMSCRIPTEN_KEEPALIVE void guwenReleasePicture() { std::vector<std::int32_t>().swap(lastPicture); }

// The bytes of the last result; valid until the next layout call.
EMSCRIPTEN_KEEPALIVE const char* guwenResultData() { return lastResult.data(); }

// Gives the memory of the last result back once the page has copied it.
EMSCRIPTEN_KEEPALIVE void guwenReleaseResult() { guwen::GbkText().swap(lastResult); }

}  // extern "C"
