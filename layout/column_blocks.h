#pragma once
// Blocks of columns: a layout of more than K columns cut into blocks of K,
// stacked top to bottom. Both column layouts hand their columns here laid
// out uniformly, every column 2P bytes, so a block is the same copy of full
// columns as a layout without blocks.

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "text/gbk_text.h"

namespace guwen {

struct BlockShape {
    std::uint64_t rows;          // P
    std::uint64_t columns;       // C, more than blockColumns
    std::uint64_t blockColumns;  // K
    // Cells cut short by the end of the text or of a line, as (column, row):
    // in the uniform columns their one byte is followed by a byte of
    // padding, which is taken out again.
    std::vector<std::pair<std::uint64_t, std::uint64_t>> cutCells;

    [[nodiscard]] std::uint64_t blocks() const {
        return (columns + blockColumns - 1) / blockColumns;
    }
    // Every block P rows of 2K bytes and CR LF, an empty line between two
    // blocks, one byte less for every cut cell. Nothing here wraps: the
    // caller has checked the layout without blocks (P rows of 2C bytes and
    // CR LF) against the size limit, and K is at most kMaxBlockColumns.
    [[nodiscard]] std::uint64_t bytes() const {
        const std::uint64_t blockBytes = rows * (2 * blockColumns + kLineBreak.size());
        return blocks() * (blockBytes + kLineBreak.size()) - kLineBreak.size() - cutCells.size();
    }
};

// The blocked layout before the mapping back to half width: columns holds C
// columns of 2P bytes one after another, the first column first, a byte of
// padding after the one byte of every cut cell and two spaces in every cell
// past a column's text. No result above kMaxResultBytes.
std::optional<GbkText> writeBlocks(const char* columns, const BlockShape& shape);

}  // namespace guwen
