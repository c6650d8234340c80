#pragma once
// What the two character tables (traditional, simplified) share: a mapping
// of two-byte characters to two-byte characters over all 65,536 byte pairs,
// and the walk that applies it to a text in place.

#include <array>
#include <bit>
#include <cstdint>

#include "text/byte_blocks.h"
#include "text/gbk_text.h"

namespace guwen {

using PairLookup = std::array<std::uint16_t, 65536>;

// A pair as two bytes read from memory into a uint16, whatever the byte order.
constexpr std::uint16_t pairInMemoryOrder(unsigned first, unsigned second) {
    if constexpr (std::endian::native == std::endian::little) {
        return static_cast<std::uint16_t>(first | second << 8U);
    } else {
        return static_cast<std::uint16_t>(first << 8U | second);
    }
}

// Every two-byte unit replaced through lookup; one-byte units and a lone lead
// byte at the end stay. Bytes pair up strictly from the start and never
// re-synchronise: a byte of 0x80 or above always takes the next byte as its
// partner.
inline void mapPairsInPlace(GbkText& text, const PairLookup& lookup) {
    char* p = text.data();
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        if (n - i >= 8) {
            const std::uint64_t block = blocks::load8(p + i);
            if (blocks::allOneByte(block)) {
                i += 8;
                continue;
            }
            if (blocks::allHigh(block)) {
                for (std::size_t k = 0; k < 8; k += 2) {
                    blocks::store2(p + i + k, lookup[blocks::load2(p + i + k)]);
                }
                i += 8;
                continue;
            }
        }
        if (static_cast<unsigned char>(p[i]) < 0x80) {
            ++i;
            continue;
        }
        if (i + 1 == n) break;
        blocks::store2(p + i, lookup[blocks::load2(p + i)]);
        i += 2;
    }
}

}  // namespace guwen
