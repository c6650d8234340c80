#include "layout/columns_by_line.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "layout/column_blocks.h"
#include "layout/column_cells.h"
#include "layout/column_source.h"
#include "layout/result_limit.h"
#include "text/byte_blocks.h"

namespace guwen {
namespace {

std::uint64_t ceilDiv(std::uint64_t a, std::uint64_t b) { return (a + b - 1) / b; }

// Characters in the longest line, a cell cut by the line's end counting as
// one; at least 1.
std::uint64_t longestLine(const std::vector<std::uint32_t>& lineEnds) {
    std::uint64_t longest = 0;
    std::uint32_t start = 0;
    for (const std::uint32_t end : lineEnds) {
        longest = std::max<std::uint64_t>(longest, end - start);
        start = end;
    }
    return std::max<std::uint64_t>(1, ceilDiv(longest, 2));
}

// The columns each line fills, at least one. A text of short lines has a
// line every few dozen bytes, and an integer division for each would cost
// as much as copying the line: the quotient is estimated by a multiplication
// and then made exact.
std::vector<std::uint32_t> columnsOfLines(const std::vector<std::uint32_t>& lineEnds,
                                          std::uint64_t rows) {
    const std::uint64_t columnBytes = 2 * rows;
    const double perByte = 1.0 / static_cast<double>(columnBytes);
    std::vector<std::uint32_t> columns;
    columns.reserve(lineEnds.size());
    std::uint32_t start = 0;
    for (const std::uint32_t end : lineEnds) {
        const std::uint64_t length = end - start;
        auto count = static_cast<std::uint64_t>(static_cast<double>(length) * perByte);
        while (count * columnBytes < length) ++count;
        while (count > 1 && (count - 1) * columnBytes >= length) --count;
        columns.push_back(static_cast<std::uint32_t>(std::max<std::uint64_t>(1, count)));
        start = end;
    }
    return columns;
}

// Every line's columns laid out uniformly: its text padded to a whole
// number of columns of 2P bytes with spaces (a line of odd length ends in
// a cell of its one byte and a space of padding). The padding is done in the prepared
// text's own buffer where it has the room, which it mostly has (it was sized
// for every byte doubled), from the last line back, since every line only
// moves further on; a fresh buffer would cost a page fault every 4 KiB.
class PaddedLines {
  public:
    PaddedLines(PreparedSource& prepared, const std::vector<std::uint32_t>& lineEnds,
                const std::vector<std::uint32_t>& lineColumns, std::uint64_t rows,
                std::uint64_t columns) {
        const auto columnBytes = static_cast<std::size_t>(2 * rows);
        const auto paddedBytes = static_cast<std::size_t>(columns * columnBytes);
        const char* from = prepared.data();
        padded_ = prepared.data();
        if (paddedBytes > prepared.capacity()) {
            fresh_.reset(new char[paddedBytes]);
            padded_ = fresh_.get();
        }
        std::size_t to = paddedBytes;
        for (std::size_t line = lineEnds.size(); line-- > 0;) {
            const std::size_t start = line == 0 ? 0 : lineEnds[line - 1];
            const std::size_t length = lineEnds[line] - start;
            to -= lineColumns[line] * columnBytes;
            std::memmove(padded_ + to, from + start, length);
            std::memset(padded_ + to + length, ' ', lineColumns[line] * columnBytes - length);
        }
    }
    [[nodiscard]] const char* data() const { return padded_; }

  private:
    std::unique_ptr<char[]> fresh_;
    char* padded_ = nullptr;
};

// Where every line is of even length, every row is as long as every other
// and the padded lines are copied as the column layout copies its full
// columns.
void writePaddedRows(PreparedSource& prepared, const std::vector<std::uint32_t>& lineEnds,
                     const std::vector<std::uint32_t>& lineColumns, std::uint64_t rows,
                     std::uint64_t columns, char* out) {
    const PaddedLines padded(prepared, lineEnds, lineColumns, rows, columns);
    const std::uint64_t rowBytes = 2 * columns + kLineBreak.size();
    copyFullColumns(padded.data(), columns, rows, [out, rowBytes, columns](std::uint64_t row) {
        return out + row * rowBytes + 2 * (columns - 1);
    });
    for (std::uint64_t row = 0; row < rows; ++row) {
        out[row * rowBytes + 2 * columns] = kCr;
        out[row * rowBytes + 2 * columns + 1] = kLf;
    }
}

// Where each row starts in the result: every row holds 2C bytes of cells
// and CR LF, less one byte for each line of odd length whose last cell, its
// one lone byte, falls in that row.
std::vector<char*> rowStarts(const std::vector<std::uint32_t>& lineEnds,
                             const std::vector<std::uint32_t>& lineColumns, std::uint64_t rows,
                             std::uint64_t columns, char* out) {
    std::vector<std::uint32_t> shortBy(static_cast<std::size_t>(rows), 0);
    std::uint32_t start = 0;
    for (std::size_t line = 0; line < lineEnds.size(); ++line) {
        const std::uint64_t length = lineEnds[line] - start;
        if (length % 2 == 1) {
            const std::uint64_t inLastColumn =
                length - (std::uint64_t{lineColumns[line]} - 1) * 2 * rows;
            ++shortBy[static_cast<std::size_t>(inLastColumn / 2)];
        }
        start = lineEnds[line];
    }
    std::vector<char*> starts(static_cast<std::size_t>(rows));
    for (std::size_t row = 0; row < starts.size(); ++row) {
        starts[row] = out;
        out += 2 * columns + kLineBreak.size() - shortBy[row];
    }
    return starts;
}

// Row j takes the j-th cell of every column, the last column first: two
// bytes of the text, the one byte a line's odd end leaves, or two spaces
// below a short column's end. A line of L bytes has max(1, ceil(L / 2P))
// columns, each 2P bytes but its last.
//
// The lines are taken in blocks from the last one, whose columns stand
// leftmost, and each block is written into every row at that row's cursor:
// a block's text is read once per row but stays in the cache, and the
// writes advance through every row together. Nothing is kept per column:
// at one row a column is two bytes of result, less than any record of it
// would take.
void writeRows(std::string_view text, const std::vector<std::uint32_t>& lineEnds,
               const std::vector<std::uint32_t>& lineColumns, std::vector<char*> cursors) {
    // Offsets in the text fit a size_t: the text is in memory.
    const std::size_t columnBytes = 2 * cursors.size();
    constexpr std::size_t kBlockBytes = 16384;
    std::size_t blockEnd = lineEnds.size();  // one past the block's last line
    while (blockEnd > 0) {
        std::size_t blockStart = blockEnd - 1;
        const std::size_t endOffset = lineEnds[blockEnd - 1];
        while (blockStart > 0 && endOffset - lineEnds[blockStart - 1] < kBlockBytes) --blockStart;
        for (std::size_t row = 0; row < cursors.size(); ++row) {
            char* out = cursors[row];
            const std::size_t offset = 2 * row;
            for (std::size_t line = blockEnd; line-- > blockStart;) {
                const std::size_t start = line == 0 ? 0 : lineEnds[line - 1];
                const std::size_t length = lineEnds[line] - start;
                const char* lineText = text.data() + start;
                // The line's last column may end above this row or in this
                // cell; every other column of the line is full.
                const std::size_t lastCell = (lineColumns[line] - 1) * columnBytes + offset;
                if (lastCell + 2 <= length) {
                    blocks::store2(out, blocks::load2(lineText + lastCell));
                    out += 2;
                } else if (lastCell < length) {
                    *out++ = lineText[lastCell];
                } else {
                    out[0] = ' ';
                    out[1] = ' ';
                    out += 2;
                }
                const char* cell = lineText + offset;
                for (std::size_t k = lineColumns[line] - 1; k-- > 0;) {
                    blocks::store2(out, blocks::load2(cell + k * columnBytes));
                    out += 2;
                }
            }
            cursors[row] = out;
        }
        blockEnd = blockStart;
    }
    for (char* out : cursors) {
        out[0] = kCr;
        out[1] = kLf;
    }
}

}  // namespace

std::uint64_t autoColumnRows(const ConversionOptions& options) {
    std::vector<std::uint32_t> lineEnds;
    prepareColumnSourceLines(options.source, columnSourceOptions(options), lineEnds);
    return longestLine(lineEnds);
}

std::optional<GbkText> convertLinesToColumns(const ConversionOptions& options) {
    if (options.source.empty() || options.charsPerColumn < 0) return std::nullopt;
    if (options.charsPerColumn > kMaxColumnRows) return std::nullopt;
    if (options.blockColumns < 0 || options.blockColumns > kMaxBlockColumns) return std::nullopt;
    // Offsets into the prepared text, at most twice the source, are 32 bits.
    if (options.source.size() > std::uint64_t{0x7FFFFFFF}) return std::nullopt;

    std::vector<std::uint32_t> lineEnds;
    PreparedSource prepared =
        prepareColumnSourceLines(options.source, columnSourceOptions(options), lineEnds);
    const std::string_view text = prepared.view();

    const std::uint64_t rows = options.charsPerColumn == kAutoCharsPerColumn
                                   ? longestLine(lineEnds)
                                   : static_cast<std::uint64_t>(options.charsPerColumn);
    if (rows > static_cast<std::uint64_t>(kMaxColumnRows)) return std::nullopt;

    // P rows of C cells and CR LF, less one byte for each line of odd length,
    // whose last cell is its one byte.
    const std::vector<std::uint32_t> lineColumns = columnsOfLines(lineEnds, rows);
    std::uint64_t count = 0;
    for (const std::uint32_t columns : lineColumns) count += columns;
    std::uint64_t oddLines = 0;
    std::uint32_t start = 0;
    for (const std::uint32_t end : lineEnds) {
        oddLines += (end - start) % 2;
        start = end;
    }
    const std::uint64_t rowBytes = 2 * count + kLineBreak.size();
    // The row count is checked first so that the product cannot overflow.
    if (rows > kMaxResultBytes / rowBytes) return std::nullopt;
    const std::uint64_t bytes = rows * rowBytes - oddLines;
    if (bytes > kMaxResultBytes) return std::nullopt;

    const auto blockColumns = static_cast<std::uint64_t>(options.blockColumns);
    if (blockColumns != kNoBlocks && count > blockColumns) {
        BlockShape shape{rows, count, blockColumns, {}};
        std::uint64_t column = 0;
        std::uint32_t lineStart = 0;
        for (std::size_t line = 0; line < lineEnds.size(); ++line) {
            const std::uint64_t length = lineEnds[line] - lineStart;
            column += lineColumns[line];
            if (length % 2 == 1) {
                const std::uint64_t inLast =
                    length - (std::uint64_t{lineColumns[line]} - 1) * 2 * rows;
                shape.cutCells.emplace_back(column - 1, inLast / 2);
            }
            lineStart = lineEnds[line];
        }
        const PaddedLines padded(prepared, lineEnds, lineColumns, rows, count);
        std::optional<GbkText> blocked = writeBlocks(padded.data(), shape);
        if (blocked && !options.fullWidth) toHalfWidthInPlace(*blocked);
        return blocked;
    }

    GbkText result(static_cast<std::size_t>(bytes), '\0');
    if (oddLines == 0) {
        writePaddedRows(prepared, lineEnds, lineColumns, rows, count, result.data());
    } else {
        writeRows(text, lineEnds, lineColumns,
                  rowStarts(lineEnds, lineColumns, rows, count, result.data()));
    }
    if (!options.fullWidth) toHalfWidthInPlace(result);
    return result;
}

}  // namespace guwen
