#include "text/simplified.h"

namespace guwen {
namespace {

constexpr SimplifiedPair kPairs[] = {
#include "text/simplified_pairs.inc"
};

#if !defined(GUWEN_TABLES_AT_START)
constexpr PairLookup buildLookup() {
    PairLookup lookup{};
    for (std::size_t key = 0; key < lookup.size(); ++key) {
        lookup.at(key) = static_cast<std::uint16_t>(key);
    }
    for (const SimplifiedPair& pair : kPairs) {
        lookup.at(pairInMemoryOrder(pair.source >> 8U, pair.source & 0xFFU)) =
            pairInMemoryOrder(pair.target >> 8U, pair.target & 0xFFU);
    }
    return lookup;
}
constexpr PairLookup kLookup = buildLookup();
#else
// Built at start for a build that cannot afford to carry 128 KiB of mostly
// unchanged pairs (the web page's engine), as the traditional lookup is.
PairLookup lookupAtStart() {
    PairLookup lookup{};
    for (std::size_t key = 0; key < lookup.size(); ++key) {
        lookup.at(key) = static_cast<std::uint16_t>(key);
    }
    for (const SimplifiedPair& pair : kPairs) {
        lookup.at(pairInMemoryOrder(pair.source >> 8U, pair.source & 0xFFU)) =
            pairInMemoryOrder(pair.target >> 8U, pair.target & 0xFFU);
    }
    return lookup;
}
#endif

}  // namespace

#if defined(GUWEN_TABLES_AT_START)
const PairLookup simplifiedPairLookup = lookupAtStart();
#else
const PairLookup simplifiedPairLookup = kLookup;
#endif

std::span<const SimplifiedPair> simplifiedPairs() { return kPairs; }

GbkText toSimplified(std::string_view text) {
    GbkText out(text);
    toSimplifiedInPlace(out);
    return out;
}

void toSimplifiedInPlace(GbkText& text) { mapPairsInPlace(text, simplifiedPairLookup); }

}  // namespace guwen
