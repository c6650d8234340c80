#include "layout/column_blocks.h"

#include <algorithm>
#include <cstring>

#include "layout/result_limit.h"
#include "text/byte_blocks.h"

namespace guwen {

std::optional<GbkText> writeBlocks(const char* columns, const BlockShape& shape) {
    const std::uint64_t uniformBytes = shape.bytes() + shape.cutCells.size();
    if (shape.bytes() > kMaxResultBytes) return std::nullopt;

    GbkText result(static_cast<std::size_t>(uniformBytes), '\0');
    const std::uint64_t k = shape.blockColumns;
    const std::uint64_t rowBytes = 2 * k + kLineBreak.size();
    const std::uint64_t blockBytes = shape.rows * rowBytes + kLineBreak.size();
    const std::uint64_t columnBytes = 2 * shape.rows;
    const std::uint64_t blocks = shape.blocks();
    // A block's columns are 2PK bytes of the text, few enough to stay in the
    // cache while its rows are written one after another.
    for (std::uint64_t block = 0; block < blocks; ++block) {
        const std::uint64_t first = block * k;
        const std::uint64_t count = std::min(k, shape.columns - first);
        const char* text = columns + first * columnBytes;
        char* base = result.data() + block * blockBytes;
        // Filler columns pad the last block on its left, so that its columns
        // stand under those of the block above.
        const std::uint64_t filler = 2 * (k - count);
        for (std::uint64_t row = 0; row < shape.rows; ++row) {
            char* line = base + row * rowBytes;
            if (filler > 0) std::memset(line, ' ', static_cast<std::size_t>(filler));
            // The block's first column stands rightmost.
            char* cell = line + 2 * (k - 1);
            const char* from = text + 2 * row;
            for (std::uint64_t c = 0; c < count; ++c) {
                blocks::store2(cell - 2 * c, blocks::load2(from + c * columnBytes));
            }
            line[2 * k] = kCr;
            line[2 * k + 1] = kLf;
        }
        if (block + 1 < blocks) {
            base[shape.rows * rowBytes] = kCr;
            base[shape.rows * rowBytes + 1] = kLf;
        }
    }
    if (shape.cutCells.empty()) return result;

    // The padding byte of every cut cell, in the order of the result, is
    // taken out by moving the bytes between them down.
    std::vector<std::uint64_t> cuts;
    cuts.reserve(shape.cutCells.size());
    for (const auto& [column, row] : shape.cutCells) {
        cuts.push_back((column / k) * blockBytes + row * rowBytes + 2 * (k - 1 - column % k) + 1);
    }
    std::sort(cuts.begin(), cuts.end());
    char* data = result.data();
    std::uint64_t to = cuts.front();
    for (std::size_t i = 0; i < cuts.size(); ++i) {
        const std::uint64_t from = cuts[i] + 1;
        const std::uint64_t end = i + 1 < cuts.size() ? cuts[i + 1] : uniformBytes;
        std::memmove(data + to, data + from, static_cast<std::size_t>(end - from));
        to += end - from;
    }
    result.resize(static_cast<std::size_t>(to));
    return result;
}

}  // namespace guwen
