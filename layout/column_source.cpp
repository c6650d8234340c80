#include "layout/column_source.h"

#include <cstring>

#include "text/byte_blocks.h"
#include "text/punctuation.h"
#include "text/traditional.h"
#include "text/vertical_forms.h"

namespace guwen {
namespace {

std::uint16_t pairInMemory(unsigned char first, unsigned char second) {
    std::uint16_t v = 0;
    const unsigned char bytes[2] = {first, second};
    // Assembled the way load2 reads it, whatever the byte order.
    std::memcpy(&v, bytes, sizeof v);
    return v;
}

// The one mapping a source pair goes through: traditional, vertical, both in
// one table, or none.
const PairLookup* sourcePairMapping(const ColumnSourceOptions& options) {
    if (options.verticalPunctuation) {
        return options.traditional ? &traditionalVerticalPairLookup() : &verticalPairLookup();
    }
    return options.traditional ? &traditionalPairLookup : nullptr;
}

// One pass over the source. lineEnds, where given, collects where each line
// ends in the prepared text. Punctuation removal is a parameter of the
// template, so that the pass without it tests nothing more than before.
// Every mapped pair is punctuation exactly when its source is (the
// traditional table maps ideographs to ideographs and quotation marks to
// corner brackets, the vertical forms punctuation to punctuation), and only
// the ideographic space maps to the ideographic space, so the test may look
// at either.
template <bool kRemovePunctuation>
PreparedSource prepare(std::string_view source, const ColumnSourceOptions& options,
                       std::vector<std::uint32_t>* lineEnds) {
    // Every source byte becomes at most two bytes.
    PreparedSource out(source.size() * 2);
    const char* in = source.data();
    const std::size_t n = source.size();
    char* o = out.data();
    const std::uint16_t ideographicSpace = pairInMemory(0xA1, 0xA1);
    const bool removeSpaces = options.removeSpaces;
    const PairLookup* sourceMapping = sourcePairMapping(options);
    // Full-width forms made from one-byte characters (brackets, the low
    // line) take their vertical forms too.
    const PairLookup* fullWidthMapping =
        options.verticalPunctuation ? &verticalPairLookup() : nullptr;

    // A removed space or punctuation mark is written and then overwritten by
    // what follows. With punctuation removal the ideographic space joins the
    // punctuation in one set, and the set is tested on the pair before its
    // mapping, so the test runs beside the mapping's lookup instead of after
    // it: a pair is punctuation exactly when its mapped form is.
    PunctuationPairs dropped{};
    if constexpr (kRemovePunctuation) {
        dropped = punctuationPairs;
        if (removeSpaces) dropped.add(ideographicSpace);
    }
    auto putPair = [&](std::uint16_t pair) {
        blocks::store2(o, pair);
        if constexpr (kRemovePunctuation) {
            o += dropped.contains(pair) ? 0 : 2;
        } else {
            o += (removeSpaces && pair == ideographicSpace) ? 0 : 2;
        }
    };
    auto putMappedPair = [&](std::uint16_t pair, std::uint16_t mapped) {
        blocks::store2(o, mapped);
        if constexpr (kRemovePunctuation) {
            o += dropped.contains(pair) ? 0 : 2;
        } else {
            o += (removeSpaces && mapped == ideographicSpace) ? 0 : 2;
        }
    };
    // The mappings are captured by value: the stores through o could
    // otherwise alias them, and every pair would read them again.
    auto putSourcePair = [&putPair, &putMappedPair, sourceMapping](std::uint16_t pair) {
        if (sourceMapping != nullptr) {
            putMappedPair(pair, (*sourceMapping)[pair]);
        } else {
            putPair(pair);
        }
    };
    auto putFullWidthPair = [&putPair, &putMappedPair, fullWidthMapping](std::uint16_t pair) {
        if (fullWidthMapping != nullptr) {
            putMappedPair(pair, (*fullWidthMapping)[pair]);
        } else {
            putPair(pair);
        }
    };

    std::size_t afterLastBreak = 0;
    std::size_t i = 0;
    while (i < n) {
        if (n - i >= 8 && blocks::allHigh(blocks::load8(in + i))) {
            for (std::size_t k = 0; k < 8; k += 2) putSourcePair(blocks::load2(in + i + k));
            i += 8;
            continue;
        }
        const auto b = static_cast<unsigned char>(in[i]);
        if (b >= 0x80) {
            if (i + 1 == n) break;  // the full-width step drops a dangling lead
            putSourcePair(blocks::load2(in + i));
            i += 2;
            continue;
        }
        if (b == kCr && i + 1 < n && in[i + 1] == kLf) {
            if (lineEnds != nullptr) {
                lineEnds->push_back(static_cast<std::uint32_t>(o - out.data()));
            }
            i += 2;
            afterLastBreak = i;
            continue;
        }
        if (b == ' ') {
            putPair(ideographicSpace);
        } else if (b == '~') {
            putPair(pairInMemory(0xA1, 0xAB));
        } else if (b > ' ' && b < 0x7F) {
            putFullWidthPair(pairInMemory(0xA3, static_cast<unsigned char>(b + 0x80)));
        } else {
            *o++ = static_cast<char>(b);  // control bytes stay one byte
        }
        ++i;
    }
    out.setSize(static_cast<std::size_t>(o - out.data()));
    if (lineEnds != nullptr) {
        // A last line follows the last CR LF when the full-width text has a
        // unit after it: anything but a lone lead byte, which it drops.
        const std::size_t rest = n - afterLastBreak;
        const bool lastLine = rest > 1 || (rest == 1 && !isLeadByte(in[n - 1]));
        if (lineEnds->empty() || lastLine) {
            lineEnds->push_back(static_cast<std::uint32_t>(out.view().size()));
        }
    }
    return out;
}

}  // namespace

PreparedSource prepareColumnSource(std::string_view source, ColumnSourceOptions options) {
    return options.removePunctuation ? prepare<true>(source, options, nullptr)
                                     : prepare<false>(source, options, nullptr);
}

PreparedSource prepareColumnSourceLines(std::string_view source, ColumnSourceOptions options,
                                        std::vector<std::uint32_t>& lineEnds) {
    return options.removePunctuation ? prepare<true>(source, options, &lineEnds)
                                     : prepare<false>(source, options, &lineEnds);
}

}  // namespace guwen
