#include "text/simplified.h"

namespace guwen {
namespace {

constexpr SimplifiedPair kPairs[] = {
#include "text/simplified_pairs.inc"
};

// Identity over all pairs with the table's pairs laid over it. The desktop
// carries it ready made; the web page's engine, which a phone downloads
// before its first use, builds it at start instead of carrying 128 KiB of
// mostly unchanged pairs, as the traditional lookup is.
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

#if defined(GUWEN_TABLES_AT_START)
// Not constexpr, so that the lookup is built when the engine starts rather
// than carried in it.
PairLookup lookupAtStart() { return buildLookup(); }
#endif

}  // namespace

#if defined(GUWEN_TABLES_AT_START)
const PairLookup simplifiedPairLookup = lookupAtStart();
#else
constinit const PairLookup simplifiedPairLookup = buildLookup();
#endif

std::span<const SimplifiedPair> simplifiedPairs() { return kPairs; }

GbkText toSimplified(std::string_view text) {
    GbkText out(text);
    toSimplifiedInPlace(out);
    return out;
}

void toSimplifiedInPlace(GbkText& text) { mapPairsInPlace(text, simplifiedPairLookup); }

}  // namespace guwen
