#include "layout/column_blocks.h"

#include <algorithm>
#include <cstring>

#include "layout/column_cells.h"
#include "layout/result_limit.h"

namespace guwen {

std::optional<GbkText> writeBlocks(const char* columns, const BlockShape& shape) {
    const std::uint64_t uniformBytes = shape.bytes() + shape.cutCells;
    if (shape.bytes() > kMaxResultBytes) return std::nullopt;

    GbkText result(static_cast<std::size_t>(uniformBytes), '\0');
    const std::uint64_t k = shape.blockColumns;
    const std::uint64_t rowBytes = 2 * k + kLineBreak.size();
    const std::uint64_t blockBytes = shape.rows * rowBytes + kLineBreak.size();
    const std::uint64_t columnBytes = 2 * shape.rows;
    const std::uint64_t blocks = shape.blocks();
    for (std::uint64_t block = 0; block < blocks; ++block) {
        const std::uint64_t first = block * k;
        const std::uint64_t count = std::min(k, shape.columns - first);
        char* base = result.data() + block * blockBytes;
        // Filler columns pad the last block on its left, so that its columns
        // stand under those of the block above.
        const std::uint64_t filler = 2 * (k - count);
        for (std::uint64_t row = 0; row < shape.rows; ++row) {
            char* line = base + row * rowBytes;
            if (filler > 0) std::memset(line, ' ', filler);
            line[2 * k] = kCr;
            line[2 * k + 1] = kLf;
        }
        if (block + 1 < blocks) {
            base[shape.rows * rowBytes] = kCr;
            base[shape.rows * rowBytes + 1] = kLf;
        }
        copyFullColumns(
            columns + first * columnBytes, count, shape.rows,
            [base, rowBytes, k](std::uint64_t row) { return base + row * rowBytes + 2 * (k - 1); });
    }
    if (shape.cutCells > 0) std::erase(result, '\0');
    return result;
}

}  // namespace guwen
