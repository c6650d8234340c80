// Writes seeded random cases of the three layouts with the native engine's
// results, for the WebAssembly engine to replay byte for byte
// (engine_replay.js). Each record, integers little-endian:
//   u8 layout (0 columns, 1 slanted, 2 decoration)
//   i32 characters per column, u8 flags (1 traditional, 2 remove spaces,
//   4 full width), u32 + bytes input, u32 + bytes separator,
//   i32 result length (-1 for no result) + bytes

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>

#include "layout/column_conversion.h"
#include "layout/line_decoration.h"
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
    }
    return out ? 0 : 1;
}
