#pragma once
#include <cstdint>
#include <optional>

#include "text/gbk_text.h"

namespace guwen {

// With byLine, a charsPerColumn of this value asks for columns as tall as
// the longest line, so that every line is exactly one column.
inline constexpr std::int32_t kAutoCharsPerColumn = 0;

// blockColumns of this value leaves the columns in one block, as they always
// were; otherwise it is from 1 to kMaxBlockColumns.
inline constexpr std::int32_t kNoBlocks = 0;
inline constexpr std::int32_t kMaxBlockColumns = 65536;

struct ConversionOptions {
    GbkText source;
    std::int32_t charsPerColumn = 5;
    bool traditional = false;
    bool removeSpaces = false;
    bool fullWidth = false;
    // Brackets, quotation marks and dashes take their vertical forms, as a
    // last step of the preparation, so after the traditional mapping and
    // before the mapping back to half width.
    bool verticalPunctuation = false;
    // Every line of the source (ended by CR LF) starts a column of its own.
    bool byLine = false;
    // Every punctuation character (text/punctuation.h) is deleted from the
    // source before the columns are cut, as spaces are with removeSpaces;
    // line breaks stay.
    bool removePunctuation = false;
    // A result of more columns than this is cut into blocks of this many
    // columns, the first block holding the first (rightmost) columns, the
    // blocks stacked top to bottom with an empty line between them and the
    // last one padded on its left with filler columns to the full width.
    std::int32_t blockColumns = kNoBlocks;
};

// Cuts the prepared source into vertical columns of charsPerColumn characters,
// the first column rightmost, and writes them out as charsPerColumn rows, each
// ended by CR LF. No result for an empty source, a charsPerColumn below 0 or
// above kMaxColumnRows, a charsPerColumn of 0 without byLine, or a result
// larger than kMaxResultBytes; no result either for a blockColumns below 0
// or above kMaxBlockColumns.
//
// Without byLine the lines of the source run on, and there is one column
// more than there are full ones. With byLine each line fills as many columns
// as it needs, at least one (an empty line is one empty column), the last of
// them padded with filler cells, and no other column is added; a CR LF at
// the very end starts no line. Spaces are removed within each line, and a
// lone CR or LF stays a one-byte character of its line, as without byLine.
//
// With blocks, the cells are cut from the rows before the mapping back to
// half width, which comes last on the whole result, as without them. A
// filler column is two one-byte spaces in every row, like a cell below a
// short column's end.
std::optional<GbkText> convertToColumns(const ConversionOptions& options);

}  // namespace guwen
