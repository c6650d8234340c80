#pragma once
// Vertical punctuation: brackets, quotation marks and dashes turned to the
// presentation forms code page 936 has for text set in columns, so that
// （ ）, 《 》 and 「 」 stand the right way in a column. Like the traditional
// mapping, it maps two-byte characters to two-byte characters, so lengths
// and byte positions never change.
//
// Code page 936 has no vertical forms of ，。、：；！？ and …; they stay.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "text/gbk_text.h"
#include "text/pair_mapping.h"

namespace guwen {

// One row of the table: a character and its vertical form, each with its
// Unicode code point and its code page 936 code (lead byte << 8 | trail
// byte). The Unicode names of the targets are kept for review and checked
// against the Unicode database by the tests.
struct VerticalForm {
    char32_t sourceCodePoint;
    std::uint16_t source;
    char32_t targetCodePoint;
    std::uint16_t target;
    std::string_view targetName;
};

std::span<const VerticalForm> verticalFormTable();

// Every two-byte unit that has a vertical form is replaced by it; one-byte
// units and every other unit stay. Units are stepped through as everywhere
// (a byte of 0x80 or above takes the next byte as its partner).
GbkText toVerticalForms(std::string_view text);

// The mapping over all 65,536 byte pairs read from memory into a uint16 (in
// the machine's byte order); pairs without a vertical form map to
// themselves. Built on first use.
const PairLookup& verticalPairLookup();

// The traditional mapping followed by the vertical one, in one read.
const PairLookup& traditionalVerticalPairLookup();

}  // namespace guwen
