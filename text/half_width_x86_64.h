#pragma once
// What the two x86-64 walks of the half-width mapping share: which bytes of
// a block open a unit, and the shuffles that pack the kept bytes.
//
// A block is classified with bit masks, one bit per byte: which bytes open a
// unit follows from where the runs of bytes with the top bit set begin (see
// unitLeads), so no byte is visited on its own. A unit that shrinks has its
// one byte written over its lead byte, and its trail byte is dropped by a
// shuffle that packs the bytes kept in each eight to the front.
#include <immintrin.h>

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "text/half_width.h"

namespace guwen::half_width::x86 {

inline constexpr std::uint64_t kEvenPlaces = 0x5555555555555555ULL;

inline constexpr char byteOf(unsigned value) { return static_cast<char>(value); }

// For each mask of dropped bytes among eight, the shuffle that packs the kept
// ones to the front (0x80 makes a zero byte in the slots left over); high
// takes the upper eight of sixteen bytes.
struct KeepShuffles {
    std::array<std::uint64_t, 256> low;
    std::array<std::uint64_t, 256> high;
};

inline constexpr KeepShuffles kKeep = [] {
    KeepShuffles table{};
    for (unsigned dropped = 0; dropped < 256; ++dropped) {
        std::uint64_t low = 0;
        std::uint64_t high = 0;
        unsigned slot = 0;
        for (unsigned k = 0; k < 8; ++k) {
            if (((dropped >> k) & 1U) != 0) continue;
            low |= std::uint64_t{k} << (8 * slot);
            high |= std::uint64_t{k + 8} << (8 * slot);
            ++slot;
        }
        for (; slot < 8; ++slot) {
            low |= std::uint64_t{0x80} << (8 * slot);
            high |= std::uint64_t{0x80} << (8 * slot);
        }
        table.low.at(dropped) = low;
        table.high.at(dropped) = high;
    }
    return table;
}();

// The bytes of a 64-byte block that open a two-byte unit, given whether its
// first byte closes a unit opened before the block (0 or 1). Within a run of
// bytes with the top bit set that begins at a unit start, units open at the
// run's first byte and every second byte after it, and a byte below 0x80 is
// a unit or closes one, so the next byte is always a unit start.
inline std::uint64_t unitLeads(std::uint64_t high, std::uint64_t firstIsTrail) {
    // A trail byte in front starts the first run one byte later.
    const std::uint64_t h = high & ~firstIsTrail;
    const std::uint64_t runStarts = h & ~(h << 1U);
    // Adding its first bit clears a run that starts at an even place (the
    // carry stops in the byte after the run, which is not in h); runs that
    // start at an odd place stay set. Leads sit at the places of their
    // run's parity.
    const std::uint64_t evenRunsCleared = h + (runStarts & kEvenPlaces);
    return h & (evenRunsCleared ^ kEvenPlaces);
}

// Writes sixteen bytes with the dropped ones left out, from data + out on,
// and returns the new out. Writes no further than sixteen bytes from out.
[[gnu::target("ssse3,popcnt")]] inline std::size_t pack16(__m128i mapped, std::uint32_t dropped,
                                                          char* data, std::size_t out) {
    const std::uint32_t droppedLow = dropped & 0xFFU;
    const std::uint32_t droppedHigh = dropped >> 8U;
    const __m128i shuffle =
        _mm_unpacklo_epi64(_mm_cvtsi64_si128(static_cast<long long>(kKeep.low.at(droppedLow))),
                           _mm_cvtsi64_si128(static_cast<long long>(kKeep.high.at(droppedHigh))));
    const __m128i packed = _mm_shuffle_epi8(mapped, shuffle);
    const auto low = static_cast<std::uint64_t>(_mm_cvtsi128_si64(packed));
    const auto high =
        static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(packed, packed)));
    std::memcpy(data + out, &low, sizeof low);
    out += 8 - static_cast<std::size_t>(std::popcount(droppedLow));
    std::memcpy(data + out, &high, sizeof high);
    out += 8 - static_cast<std::size_t>(std::popcount(droppedHigh));
    return out;
}

// Where the blocks stop, data[in] may close a unit opened in the last block
// (and be dropped with it); the portable walk goes on from the unit start
// after it.
inline std::size_t finishWalk(char* data, std::size_t size, std::size_t in, std::size_t out,
                              std::uint64_t firstIsTrail, std::uint64_t firstDropped) {
    if (firstIsTrail != 0) {
        if (firstDropped == 0) data[out++] = data[in];
        ++in;
    }
    return mapPortableFrom(data, size, in, out);
}

}  // namespace guwen::half_width::x86
