/*
 * Builds, at compile time, a 128-entry flag table of one-byte punctuation and a 65,536-bit set of
 * two-byte punctuation from the generated rows. Pairs in the set are keyed as their two bytes read
 * from memory into a uint16. isPunctuation tests a code against these tables, and
 * removePunctuation uses them to drop punctuation units while copying a text.
 */
#include "text/punctuation.h"

#include <algorithm>
#include <bit>

namespace guwen {
namespace {

// Sorted by code, written by tools/gen_punctuation_table.py.
constexpr PunctuationRow kRows[] = {
#include "text/punctuation_codes.inc"
};

// Puts the lead byte first in memory, as a uint16 load of the text would read it: on
// little-endian, 0xA3A1 gives key 0xA1A3.
constexpr std::uint16_t inMemoryOrder(unsigned code) {
    const unsigned first = code >> 8U;
    const unsigned second = code & 0xFFU;
    if constexpr (std::endian::native == std::endian::little) {
        return static_cast<std::uint16_t>(first | second << 8U);
    } else {
        return static_cast<std::uint16_t>(first << 8U | second);
    }
}

constexpr PunctuationPairs buildPairs() {
    PunctuationPairs pairs{};
    for (const PunctuationRow& row : kRows) {
        // Codes below 0x100 are one-byte rows, which kOneByte covers.
        if (row.code < 0x100) continue;
        const std::uint16_t key = inMemoryOrder(row.code);
        // key >> 6 picks one of 1024 words and key & 63 the bit: key 0xA3A1 gives word 654, bit
        // 33.
        pairs.bits_.at(key >> 6U) |= std::uint64_t{1} << (key & 63U);
    }
    return pairs;
}

constexpr bool isOneBytePunctuation(unsigned byte) {
    return std::any_of(std::begin(kRows), std::end(kRows),
                       [byte](const PunctuationRow& row) { return row.code == byte; });
}

constexpr std::array<bool, 128> buildOneByte() {
    std::array<bool, 128> table{};
    for (unsigned byte = 0; byte < 128; ++byte) table.at(byte) = isOneBytePunctuation(byte);
    return table;
}

constexpr std::array<bool, 128> kOneByte = buildOneByte();

}  // namespace

const PunctuationPairs punctuationPairs = buildPairs();

std::span<const PunctuationRow> punctuationTable() { return kRows; }

bool isPunctuation(unsigned code) {
    if (code < 0x80) return kOneByte.at(code);
    // Codes 0x80 to 0xFF and codes above 0xFFFF are never punctuation.
    if (code < 0x100 || code > 0xFFFF) return false;
    return punctuationPairs.contains(inMemoryOrder(code));
}

GbkText removePunctuation(std::string_view text) {
    GbkText out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            if (!kOneByte.at(lead)) out.push_back(text[i]);
            ++i;
            continue;
        }
        if (i + 1 == text.size()) break;
        const auto trail = static_cast<unsigned char>(text[i + 1]);
        if (!isPunctuation(static_cast<unsigned>(lead) << 8U | trail))
            out.append(text.substr(i, 2));
        i += 2;
    }
    return out;
}

}  // namespace guwen
