// x86-64: the half-width walk with SSSE3 byte shuffles, sixty-four bytes at a
// time, and the choice between it, the AVX2 one and the portable one at run
// time (the earliest x86-64 processors lack SSSE3, many lack AVX2).
#include "text/half_width_x86_64.h"

namespace guwen::half_width {
namespace {

using x86::byteOf;
using x86::finishWalk;
using x86::pack16;
using x86::unitLeads;

// Sixteen bytes and what each would become if it opened a unit.
struct Scanned {
    __m128i bytes;
    __m128i single;           // the one byte of a unit that shrinks, by its lead
    std::uint64_t high;       // bytes with the top bit set
    std::uint64_t shrinking;  // bytes that would open a unit that shrinks
};

// Reads p[0, 17): the trail of a unit opened by the last byte is p[16].
[[gnu::target("ssse3,popcnt")]] Scanned scan16(const char* p) {
    __m128i here;
    __m128i next;
    std::memcpy(&here, p, sizeof here);
    std::memcpy(&next, p + 1, sizeof next);

    // Row A1: trails A1, AB, EE and EF have distinct low halves, so a
    // 16-entry lookup by the low half gives the one trail that fits (or a
    // byte that cannot match) and the byte it becomes.
    const __m128i symbolTrails = _mm_setr_epi8(byteOf(0x01), byteOf(0xA1), 0, 0, 0, 0, 0, 0, 0, 0,
                                               0, byteOf(0xAB), 0, 0, byteOf(0xEE), byteOf(0xEF));
    const __m128i symbolSingles =
        _mm_setr_epi8(0, ' ', 0, 0, 0, 0, 0, 0, 0, 0, 0, '~', 0, 0, '*', '*');
    const __m128i lowHalf = _mm_and_si128(next, _mm_set1_epi8(0x0F));
    const __m128i symbolTrail = _mm_cmpeq_epi8(_mm_shuffle_epi8(symbolTrails, lowHalf), next);
    const __m128i symbolSingle = _mm_shuffle_epi8(symbolSingles, lowHalf);

    // Row A3: trails A1..FE, moved to the lowest signed values -128..-35.
    const __m128i formTrail =
        _mm_cmpgt_epi8(_mm_set1_epi8(-34), _mm_add_epi8(next, _mm_set1_epi8(byteOf(0xDF))));
    const __m128i formSingle = _mm_xor_si128(next, _mm_set1_epi8(byteOf(0x80)));

    const __m128i symbolLead = _mm_cmpeq_epi8(here, _mm_set1_epi8(byteOf(0xA1)));
    const __m128i formLead = _mm_cmpeq_epi8(here, _mm_set1_epi8(byteOf(0xA3)));
    const __m128i shrinks =
        _mm_or_si128(_mm_and_si128(symbolLead, symbolTrail), _mm_and_si128(formLead, formTrail));
    const __m128i single =
        _mm_or_si128(_mm_and_si128(symbolLead, symbolSingle), _mm_and_si128(formLead, formSingle));
    return {here, single, static_cast<std::uint32_t>(_mm_movemask_epi8(here)),
            static_cast<std::uint32_t>(_mm_movemask_epi8(shrinks))};
}

// A byte mask of sixteen bits: byte k is all ones where bit k is set.
[[gnu::target("ssse3,popcnt")]] __m128i byteMask(std::uint32_t bits) {
    const __m128i spread =
        _mm_shuffle_epi8(_mm_cvtsi32_si128(static_cast<int>(bits)),
                         _mm_setr_epi8(0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1));
    const __m128i bitOfByte =
        _mm_setr_epi8(1, 2, 4, 8, 16, 32, 64, byteOf(0x80), 1, 2, 4, 8, 16, 32, 64, byteOf(0x80));
    return _mm_cmpeq_epi8(_mm_and_si128(spread, bitOfByte), bitOfByte);
}

[[gnu::target("ssse3,popcnt")]] std::size_t mapWithShuffles(char* data, std::size_t size) {
    std::size_t in = 0;
    std::size_t out = 0;
    // Whether data[in] closes a unit opened before it, and whether that unit
    // shrinks (so data[in] is dropped).
    std::uint64_t firstIsTrail = 0;
    std::uint64_t firstDropped = 0;
    // A block reads one byte past its end. Every byte is read before the
    // writes reach it: the writes of each sixteen stay within those sixteen,
    // since out <= in.
    constexpr std::size_t kBlock = 64;
    while (size - in > kBlock) {
        std::array<Scanned, 4> quarters{};
        std::uint64_t high = 0;
        std::uint64_t shrinkable = 0;
        for (std::size_t q = 0; q < 4; ++q) {
            quarters.at(q) = scan16(data + in + 16 * q);
            high |= quarters.at(q).high << (16 * q);
            shrinkable |= quarters.at(q).shrinking << (16 * q);
        }
        const std::uint64_t leads = unitLeads(high, firstIsTrail);
        const std::uint64_t shrinking = leads & shrinkable;
        const std::uint64_t dropped = (shrinking << 1U) | firstDropped;
        firstIsTrail = leads >> 63U;
        firstDropped = shrinking >> 63U;
        if ((shrinking | dropped) == 0) {
            if (out != in) {
                for (std::size_t q = 0; q < 4; ++q)
                    std::memcpy(data + out + 16 * q, &quarters.at(q).bytes, 16);
            }
            out += kBlock;
        } else {
            for (std::size_t q = 0; q < 4; ++q) {
                const auto quarterShrinking = static_cast<std::uint32_t>(shrinking >> (16 * q));
                const auto quarterDropped = static_cast<std::uint32_t>(dropped >> (16 * q));
                const __m128i mask = byteMask(quarterShrinking & 0xFFFFU);
                const __m128i mapped = _mm_or_si128(_mm_and_si128(mask, quarters.at(q).single),
                                                    _mm_andnot_si128(mask, quarters.at(q).bytes));
                out = pack16(mapped, quarterDropped & 0xFFFFU, data, out);
            }
        }
        in += kBlock;
    }
    return finishWalk(data, size, in, out, firstIsTrail, firstDropped);
}

using Walk = std::size_t (*)(char*, std::size_t);

Walk fastestWalk() {
    if (hasWideVectorPath()) return mapWideVector;
    if (hasVectorPath()) return mapWithShuffles;
    return mapPortable;
}

}  // namespace

bool hasVectorPath() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("ssse3") != 0 && __builtin_cpu_supports("popcnt") != 0;
}

std::size_t mapVector(char* data, std::size_t size) { return mapWithShuffles(data, size); }

std::size_t mapFastest(char* data, std::size_t size) {
    static const Walk kWalk = fastestWalk();
    return kWalk(data, size);
}

}  // namespace guwen::half_width
