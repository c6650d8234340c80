#pragma once
// The copy at the heart of the column layouts: full columns of 2P bytes,
// laid one after another in a text, written into P rows.

#include <algorithm>
#include <cstdint>

#include "text/byte_blocks.h"

namespace guwen {

// Copies columns 0 .. count - 1, column k being bytes [2Pk, 2P(k + 1)) of
// text, into the rows: the j-th cell of column k lands 2k bytes left of
// rightmost(j), the place of column 0's cell in row j, so the first column
// stands rightmost. The columns are taken in blocks that fit the cache, so
// neither the reads nor the writes stride through all memory.
template <typename RowPlace>
void copyFullColumns(const char* text, std::uint64_t count, std::uint64_t rows,
                     RowPlace rightmost) {
    const std::uint64_t columnBytes = 2 * rows;
    const std::uint64_t blockColumns = std::max<std::uint64_t>(1, 16384 / columnBytes);
    for (std::uint64_t first = 0; first < count; first += blockColumns) {
        const std::uint64_t last = std::min(first + blockColumns, count);
        for (std::uint64_t row = 0; row < rows; ++row) {
            char* columnZero = rightmost(row);
            const char* src = text + 2 * row;
            for (std::uint64_t k = first; k < last; ++k) {
                blocks::store2(columnZero - 2 * k, blocks::load2(src + k * columnBytes));
            }
        }
    }
}

}  // namespace guwen
