// Writes seeded random cases of the three layouts with the native engine's
// results, for the WebAssembly engine to replay byte for byte
// (engine_replay.js), and after each the picture plan of its input. Each
// record, integers little-endian:
//   u8 layout (0 columns, 1 slanted, 2 decoration, 3 picture plan)
//   i32 characters per column (for a plan its scale), u8 flags
//   (1 traditional, 2 remove spaces, 4 full width), u32 + bytes input,
//   u32 + bytes separator, i32 result length (-1 for no result) + bytes
// A plan's result is i32 words: status (0 ready, 1 empty, 2 too large),
// width and height (i64 each), em, row pitch, baseline, glyph count, and
// x, baseline, offset and length of every glyph.

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>

#include "layout/column_conversion.h"
#include "layout/line_decoration.h"
#include "layout/picture_layout.h"
#include "layout/slanted_text.h"
#include "testing/random_text.h"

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

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: engine_cases COUNT FILE\n");
        return 2;
    }
    const int count = std::stoi(argv[1]);
    std::ofstream out(argv[2], std::ios::binary);
    guwen::testing::RandomText random(20261213);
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

        out.put(static_cast<char>(layout));
        writeInt(out, static_cast<std::uint32_t>(options.charsPerColumn));
        out.put(static_cast<char>(flags));
        writeBytes(out, input);
        writeBytes(out, separator);
        if (result) {
            writeBytes(out, *result);
        } else {
            writeInt(out, 0xFFFFFFFFU);
        }

        // Every scale; the long inputs at the larger ones run past the
        // picture's limits now and then.
        const int scale = 1 + (i / 3) % guwen::kMaxPictureScale;
        out.put(static_cast<char>(3));
        writeInt(out, static_cast<std::uint32_t>(scale));
        out.put('\0');
        writeBytes(out, input);
        writeBytes(out, "");
        writeBytes(out, planBytes(guwen::layOutPicture(input, scale)));
    }
    return out ? 0 : 1;
}
