#pragma once
// Reading a column layout back into lines: the inverse of the column layout,
// for a vertical text received in a chat that is to be read, quoted or
// translated as ordinary lines.

#include <optional>
#include <string_view>

#include "text/gbk_text.h"

namespace guwen {

// The text's rows end at CR LF, LF or a lone CR; a break at the very end
// starts no row. Each row is read in byte pairs from its start (a row of
// odd length ends in a pair of one byte): pair s (from 0) is the cell of the
// (S - s)-th column from the right, S being the longest row's pair count, so
// a row shorter than the longest is taken as missing its last cells, as
// chat programs trim trailing spaces. Every column is read top to bottom, a
// missing cell counting as a filler cell of two spaces. Filler cells (two
// spaces, or U+3000) at the end of a column are dropped; elsewhere they are
// kept.
//
// The result is one line per column, the first (rightmost) column first,
// each ended by CR LF; with join, the columns run on in one line, ended by
// CR LF. No result for a text without a cell, or when the cells read (up to
// each column's last row that has its cell, before the filler at its end is
// dropped) and the line breaks come to more than kMaxResultBytes.
std::optional<GbkText> readColumnsAsLines(std::string_view text, bool join);

}  // namespace guwen
