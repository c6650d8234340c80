#pragma once
// Punctuation over code page 936: every character whose Unicode general
// category is punctuation (P*), one-byte (ASCII) and two-byte, full width
// and half width, except ※, which Chinese text uses as a symbol. Symbols
// (↑ ¤ ※ ★ ～ and the like), letters, digits, spaces and control characters
// are not punctuation. The table is generated from Unicode's database by
// tools/gen_punctuation_table.py.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "text/gbk_text.h"

namespace guwen {

// One row: the code page 936 code (a byte below 0x80 for ASCII, otherwise
// lead byte << 8 | trail byte) and its Unicode code point.
struct PunctuationRow {
    std::uint16_t code;
    char32_t codePoint;
};

std::span<const PunctuationRow> punctuationTable();

// True for a unit that is punctuation: a one-byte unit (code below 0x80) or
// a two-byte unit (lead << 8 | trail).
bool isPunctuation(unsigned code);

// Every punctuation unit deleted; every other unit kept as it is. Units are
// stepped through as everywhere (a byte of 0x80 or above takes the next byte
// as its partner); a lead byte dangling at the end is dropped, as
// removeAllSpaces drops it.
GbkText removePunctuation(std::string_view text);

// One bit for each of the 65,536 byte pairs read from memory into a uint16
// (in the machine's byte order): set where the pair is a two-byte
// punctuation character. Hot loops test a pair with one read here.
class PunctuationPairs {
  public:
    [[nodiscard]] bool contains(std::uint16_t pairInMemory) const {
        return ((bits_[pairInMemory >> 6U] >> (pairInMemory & 63U)) & 1U) != 0;
    }
    void add(std::uint16_t pairInMemory) {
        bits_[pairInMemory >> 6U] |= std::uint64_t{1} << (pairInMemory & 63U);
    }
    std::array<std::uint64_t, 1024> bits_;
};

extern const PunctuationPairs punctuationPairs;

}  // namespace guwen
