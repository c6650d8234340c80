// Writes seeded random cases of the three layouts with the native engine's
// results, for the WebAssembly engine to replay byte for byte
// (engine_replay.js), and after each the picture plan of its input, one of
// the text tools, and a column layout of a text with punctuation, its
// punctuation removed or not, cut into blocks or not. Each record, integers
// little-endian:
//   u8 layout (0 columns, 1 slanted, 2 decoration, 3 picture plan,
//   4 simplified, 5 traditional, 6 columns read as lines)
//   i32 characters per column (for a plan its scale), u8 flags
//   (1 traditional, 2 remove spaces, 4 full width, 8 vertical punctuation,
//   16 by line, 32 remove punctuation; for reading lines 1 is join),
//   i32 columns a block, u32 + bytes input, u32 + bytes separator,
//   i32 result length (-1 for no result) + bytes
// A plan's result is i32 words: status (0 ready, 1 empty, 2 too large),
// width and height (i64 each), em, row pitch, baseline, glyph count, and
// x, baseline, offset and length of every glyph.

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>

#include "layout/column_conversion.h"
#include "layout/column_reading.h"
#include "layout/line_decoration.h"
#include "layout/picture_layout.h"
#include "layout/slanted_text.h"
#include "testing/random_text.h"
#include "text/simplified.h"
#include "text/traditional.h"

namespace {

void writeInt(std::ofstream& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        out.put(static_cast<char>((value >> shift) & 0xFFU));
}

void writeBytes(std::ofstream& out, const std::string& bytes) {
    writeInt(out, static_cast<std::uint32_t>(bytes.size()));
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string planBytes(const guwen::PictureLayout& plan) {
    std::string words;
    const auto word = [&](std::int64_t value) {
        for (int shift = 0; shift < 32; shift += 8)
            words.push_back(
                static_cast<char>((static_cast<std::uint64_t>(value) >> shift) & 0xFFU));
    };
    const auto wide = [&](std::int64_t value) {
        word(value);
        word(value >> 32);
    };
    word(plan.status == guwen::PictureStatus::Ready   ? 0
         : plan.status == guwen::PictureStatus::Empty ? 1
                                                      : 2);
    wide(plan.width);
    wide(plan.height);
    word(plan.em);
    word(plan.rowPitch);
    word(plan.baseline);
    word(static_cast<std::int64_t>(plan.glyphs.size()));
    for (const guwen::PictureGlyph& glyph : plan.glyphs) {
        word(glyph.x);
        word(glyph.baseline);
        word(glyph.offset);
        word(glyph.length);
    }
    return words;
}

void writeRecord(std::ofstream& out, int layout, std::int32_t number, int flags,
                 std::int32_t blockColumns, const std::string& input, const std::string& separator,
                 const std::optional<std::string>& result) {
    out.put(static_cast<char>(layout));
    writeInt(out, static_cast<std::uint32_t>(number));
    out.put(static_cast<char>(flags));
    writeInt(out, static_cast<std::uint32_t>(blockColumns));
    writeBytes(out, input);
    writeBytes(out, separator);
    if (result) {
        writeBytes(out, *result);
    } else {
        writeInt(out, 0xFFFFFFFFU);
    }
}

// Mostly none, small and usual sizes, and the two just outside the range.
std::int32_t blockColumnsOf(guwen::testing::RandomText& random) {
    constexpr std::array<std::int32_t, 10> kChoices = {0, 0, 0, 1, 2, 3, 8, 20, -1, 65537};
    return kChoices.at(
        static_cast<std::size_t>(random.uniform(0, static_cast<int>(kChoices.size()) - 1)));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: engine_cases COUNT FILE\n");
        return 2;
    }
    const int count = std::stoi(argv[1]);
    std::ofstream out(argv[2], std::ios::binary);
    guwen::testing::RandomText random(20261213);
    // Its own stream for the cases added later, so that the first ones stay
    // as they were.
    guwen::testing::RandomText more(20261214);
    for (int i = 0; i < count; ++i) {
        const int layout = i % 3;
        // Every tenth case is long enough to fill many rows and columns.
        const std::string input = random.text(i % 10 == 0 ? 400 : 24);
        guwen::ConversionOptions options;
        options.source = input;
        options.charsPerColumn = random.uniform(-2, 12);
        const int flags = random.uniform(0, 31);
        options.traditional = (flags & 1) != 0;
        options.removeSpaces = (flags & 2) != 0;
        options.fullWidth = (flags & 4) != 0;
        options.verticalPunctuation = (flags & 8) != 0;
        options.byLine = (flags & 16) != 0;
        const std::string separator = random.text(3);

        std::optional<std::string> result;
        if (layout == 0) result = guwen::convertToColumns(options);
        if (layout == 1) result = guwen::makeSlantedText(input);
        if (layout == 2) result = guwen::decorateLines(input, separator);

        writeRecord(out, layout, options.charsPerColumn, flags, guwen::kNoBlocks, input, separator,
                    result);

        // Every scale; the long inputs at the larger ones run past the
        // picture's limits now and then.
        const int scale = 1 + (i / 3) % guwen::kMaxPictureScale;
        writeRecord(out, 3, scale, 0, guwen::kNoBlocks, input, "",
                    planBytes(guwen::layOutPicture(input, scale)));

        // A tool on the input, or the layout just made read back.
        const int tool = 4 + i % 3;
        if (tool == 4) writeRecord(out, tool, 0, 0, 0, input, "", guwen::toSimplified(input));
        if (tool == 5) writeRecord(out, tool, 0, 0, 0, input, "", guwen::toTraditional(input));
        if (tool == 6) {
            const std::string text = result ? *result : input;
            const int join = more.uniform(0, 1);
            writeRecord(out, tool, 0, join, 0, text, "",
                        guwen::readColumnsAsLines(text, join != 0));
        }

        guwen::ConversionOptions marked;
        marked.source = more.textWithPunctuation(i % 10 == 0 ? 400 : 24);
        marked.charsPerColumn = more.uniform(-1, 8);
        const int markedFlags = more.uniform(0, 63);
        marked.traditional = (markedFlags & 1) != 0;
        marked.removeSpaces = (markedFlags & 2) != 0;
        marked.fullWidth = (markedFlags & 4) != 0;
        marked.verticalPunctuation = (markedFlags & 8) != 0;
        marked.byLine = (markedFlags & 16) != 0;
        marked.removePunctuation = (markedFlags & 32) != 0;
        marked.blockColumns = blockColumnsOf(more);
        writeRecord(out, 0, marked.charsPerColumn, markedFlags, marked.blockColumns, marked.source,
                    "", guwen::convertToColumns(marked));
    }
    return out ? 0 : 1;
}
