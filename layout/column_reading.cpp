#include "layout/column_reading.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "layout/result_limit.h"
#include "text/byte_blocks.h"

namespace guwen {
namespace {

struct Row {
    std::size_t start;
    std::size_t length;
};

// The rows, found with one pass; neither CR nor LF is ever the trail byte of
// a code page 936 character, so the bytes are searched as they are.
std::vector<Row> rowsOf(std::string_view text) {
    std::vector<Row> rows;
    std::size_t start = 0;
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n; ++i) {
        const char byte = text[i];
        if (byte != kCr && byte != kLf) continue;
        rows.push_back({start, i - start});
        if (byte == kCr && i + 1 < n && text[i + 1] == kLf) ++i;
        start = i + 1;
    }
    if (start < n) rows.push_back({start, n - start});
    return rows;
}

}  // namespace

std::optional<GbkText> readColumnsAsLines(std::string_view text, bool join) {
    const std::vector<Row> rows = rowsOf(text);
    std::size_t columns = 0;  // S
    for (const Row& row : rows) columns = std::max(columns, (row.length + 1) / 2);
    if (columns == 0) return std::nullopt;

    // lastRow[s]: the last row that has pair s. A column is read down to
    // there; the rows below it are all missing the cell, filler to drop.
    std::vector<std::size_t> lastRow(columns, 0);
    std::vector<bool> hasRow(columns, false);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::size_t pairs = (rows[r].length + 1) / 2;
        if (pairs == 0) continue;
        lastRow[pairs - 1] = r;
        hasRow[pairs - 1] = true;
    }
    std::uint64_t bytes = join ? kLineBreak.size() : columns * kLineBreak.size();
    std::size_t below = 0;
    bool seen = false;
    for (std::size_t s = columns; s-- > 0;) {
        if (hasRow[s] && (!seen || lastRow[s] > below)) below = lastRow[s];
        seen = seen || hasRow[s];
        lastRow[s] = below;
        bytes += 2 * (static_cast<std::uint64_t>(below) + 1);
    }
    if (bytes > kMaxResultBytes) return std::nullopt;

    // Every row holds a whole cell of the columns left of the shortest row's
    // end; those columns need no test of the row's length.
    std::size_t shortest = rows.empty() ? 0 : rows.front().length;
    for (const Row& row : rows) shortest = std::min(shortest, row.length);
    const std::uint16_t twoSpaces = blocks::load2("  ");
    const std::uint16_t ideographicSpace = blocks::load2("\xA1\xA1");
    auto isFiller = [twoSpaces, ideographicSpace](std::uint16_t cell) {
        return cell == twoSpaces || cell == ideographicSpace;
    };

    GbkText result(static_cast<std::size_t>(bytes), '\0');
    char* out = result.data();
    const char* in = text.data();
    for (std::size_t s = columns; s-- > 0;) {
        const std::size_t offset = 2 * s;
        char* kept = out;  // the end of the column's last cell that is not filler
        if (offset + 2 <= shortest) {
            for (const Row& row : rows) {
                const std::uint16_t cell = blocks::load2(in + row.start + offset);
                blocks::store2(out, cell);
                out += 2;
                kept = isFiller(cell) ? kept : out;
            }
            out = kept;
            if (!join) {
                out[0] = kCr;
                out[1] = kLf;
                out += 2;
            }
            continue;
        }
        for (std::size_t r = 0; r <= lastRow[s]; ++r) {
            const Row& row = rows[r];
            if (offset + 2 <= row.length) {
                const std::uint16_t cell = blocks::load2(in + row.start + offset);
                blocks::store2(out, cell);
                out += 2;
                if (!isFiller(cell)) kept = out;
            } else if (offset < row.length) {
                *out++ = in[row.start + offset];
                kept = out;
            } else {
                out[0] = ' ';
                out[1] = ' ';
                out += 2;
            }
        }
        out = kept;
        if (!join) {
            out[0] = kCr;
            out[1] = kLf;
            out += 2;
        }
    }
    if (join) {
        out[0] = kCr;
        out[1] = kLf;
        out += 2;
    }
    result.resize(static_cast<std::size_t>(out - result.data()));
    return result;
}

}  // namespace guwen
