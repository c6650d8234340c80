#include "text/traditional.h"

#include <bit>

#include "text/pair_mapping.h"

namespace guwen {
namespace {

struct Replacement {
    std::uint16_t source;  // lead byte << 8 | trail byte
    std::uint16_t target;
};

// The replacing cells, written by tools/gen_traditional_table.py.
constexpr Replacement kReplacements[] = {
#include "text/traditional_pairs.inc"
};

constexpr TableCell cellOf(unsigned code) {
    return {static_cast<unsigned char>(code >> 8U), static_cast<unsigned char>(code & 0xFFU)};
}

// Every cell starts as its own code; the listed replacements are laid over
// it. Built at compile time, so the table sits in read-only static storage.
constexpr TraditionalTable buildTable() {
    TraditionalTable table{};
    for (unsigned lead = 0x81; lead <= 0xFE; ++lead) {
        for (unsigned trail = 0x40; trail <= 0xFE; ++trail) {
            if (trail == 0x7F) continue;
            table.at(lead - kTableLeadFirst).at(static_cast<std::size_t>(tableCellIndex(trail))) =
                cellOf(lead << 8U | trail);
        }
    }
    for (const Replacement& r : kReplacements) {
        const unsigned lead = r.source >> 8U;
        const unsigned trail = r.source & 0xFFU;
        table.at(lead - kTableLeadFirst).at(static_cast<std::size_t>(tableCellIndex(trail))) =
            cellOf(r.target);
    }
    return table;
}

constexpr TraditionalTable kTable = buildTable();

constexpr std::uint16_t inMemoryOrder(unsigned first, unsigned second) {
    if constexpr (std::endian::native == std::endian::little) {
        return static_cast<std::uint16_t>(first | second << 8U);
    } else {
        return static_cast<std::uint16_t>(first << 8U | second);
    }
}

#if !defined(GUWEN_TABLES_AT_START)
constexpr PairLookup buildPairLookup() {
    PairLookup lookup{};
    for (unsigned first = 0; first < 256; ++first) {
        for (unsigned second = 0; second < 256; ++second) {
            const std::uint16_t key = inMemoryOrder(first, second);
            if (hasTableCell(first, second)) {
                const TableCell& cell = kTable.at(first - kTableLeadFirst)
                                            .at(static_cast<std::size_t>(tableCellIndex(second)));
                lookup.at(key) = inMemoryOrder(cell[0], cell[1]);
            } else {
                lookup.at(key) = key;
            }
        }
    }
    return lookup;
}

constexpr PairLookup kPairLookup = buildPairLookup();
#else
// Identity over all pairs with the replacements laid over it: the same
// lookup as buildPairLookup() gives, for a build that cannot afford to carry
// 128 KiB of mostly unchanged pairs (the web page's engine, which a phone
// downloads before its first use) and builds it at start-up instead.
PairLookup pairLookupAtStart() {
    PairLookup lookup{};
    for (std::size_t key = 0; key < lookup.size(); ++key) {
        lookup.at(key) = static_cast<std::uint16_t>(key);
    }
    for (const Replacement& r : kReplacements) {
        lookup.at(inMemoryOrder(r.source >> 8U, r.source & 0xFFU)) =
            inMemoryOrder(r.target >> 8U, r.target & 0xFFU);
    }
    return lookup;
}
#endif

}  // namespace

const TraditionalTable traditionalTable = kTable;
#if defined(GUWEN_TABLES_AT_START)
const PairLookup traditionalPairLookup = pairLookupAtStart();
#else
const PairLookup traditionalPairLookup = kPairLookup;
#endif

GbkText toTraditional(std::string_view text) {
    GbkText out(text);
    toTraditionalInPlace(out);
    return out;
}

void toTraditionalInPlace(GbkText& text) { mapPairsInPlace(text, traditionalPairLookup); }

}  // namespace guwen
