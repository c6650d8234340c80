// x86-64: the half-width walk with AVX2, the same as the SSSE3 one with the
// classification done on 32 bytes at a time (the byte shuffles that pack the
// result stay sixteen bytes wide).
#include "text/half_width_x86_64.h"

namespace guwen::half_width {
namespace {

using x86::byteOf;
using x86::finishWalk;
using x86::pack16;
using x86::unitLeads;

// Thirty-two bytes and what each would become if it opened a unit.
struct Scanned {
    __m256i bytes;
    __m256i single;           // the one byte of a unit that shrinks, by its lead
    std::uint64_t high;       // bytes with the top bit set
    std::uint64_t shrinking;  // bytes that would open a unit that shrinks
};

// The same sixteen bytes in both halves, for lookups by vpshufb, which looks
// up within each half.
[[gnu::target("avx2,popcnt")]] __m256i bothHalves(__m128i bytes) {
    return _mm256_broadcastsi128_si256(bytes);
}

// Reads p[0, 33): the trail of a unit opened by the last byte is p[32]. The
// tests and their reasons are those of the SSSE3 walk's scan16.
[[gnu::target("avx2,popcnt")]] Scanned scan32(const char* p) {
    __m256i here;
    __m256i next;
    std::memcpy(&here, p, sizeof here);
    std::memcpy(&next, p + 1, sizeof next);

    const __m256i symbolTrails =
        bothHalves(_mm_setr_epi8(byteOf(0x01), byteOf(0xA1), 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                 byteOf(0xAB), 0, 0, byteOf(0xEE), byteOf(0xEF)));
    const __m256i symbolSingles =
        bothHalves(_mm_setr_epi8(0, ' ', 0, 0, 0, 0, 0, 0, 0, 0, 0, '~', 0, 0, '*', '*'));
    const __m256i lowHalf = _mm256_and_si256(next, _mm256_set1_epi8(0x0F));
    const __m256i symbolTrail = _mm256_cmpeq_epi8(_mm256_shuffle_epi8(symbolTrails, lowHalf), next);
    const __m256i symbolSingle = _mm256_shuffle_epi8(symbolSingles, lowHalf);

    const __m256i formTrail = _mm256_cmpgt_epi8(
        _mm256_set1_epi8(-34), _mm256_add_epi8(next, _mm256_set1_epi8(byteOf(0xDF))));
    const __m256i formSingle = _mm256_xor_si256(next, _mm256_set1_epi8(byteOf(0x80)));

    const __m256i symbolLead = _mm256_cmpeq_epi8(here, _mm256_set1_epi8(byteOf(0xA1)));
    const __m256i formLead = _mm256_cmpeq_epi8(here, _mm256_set1_epi8(byteOf(0xA3)));
    const __m256i shrinks = _mm256_or_si256(_mm256_and_si256(symbolLead, symbolTrail),
                                            _mm256_and_si256(formLead, formTrail));
    const __m256i single = _mm256_blendv_epi8(symbolSingle, formSingle, formLead);
    return {here, single, static_cast<std::uint32_t>(_mm256_movemask_epi8(here)),
            static_cast<std::uint32_t>(_mm256_movemask_epi8(shrinks))};
}

// A byte mask of 32 bits: byte k is all ones where bit k is set.
[[gnu::target("avx2,popcnt")]] __m256i byteMask(std::uint32_t bits) {
    const __m256i spread =
        _mm256_shuffle_epi8(_mm256_set1_epi32(static_cast<int>(bits)),
                            _mm256_setr_epi8(0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2,
                                             2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3));
    const __m256i bitOfByte = bothHalves(
        _mm_setr_epi8(1, 2, 4, 8, 16, 32, 64, byteOf(0x80), 1, 2, 4, 8, 16, 32, 64, byteOf(0x80)));
    return _mm256_cmpeq_epi8(_mm256_and_si256(spread, bitOfByte), bitOfByte);
}

[[gnu::target("avx2,popcnt")]] std::size_t mapWithWideShuffles(char* data, std::size_t size) {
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
        const Scanned first = scan32(data + in);
        const Scanned second = scan32(data + in + 32);
        const std::uint64_t leads = unitLeads(first.high | (second.high << 32U), firstIsTrail);
        const std::uint64_t shrinking = leads & (first.shrinking | (second.shrinking << 32U));
        const std::uint64_t dropped = (shrinking << 1U) | firstDropped;
        firstIsTrail = leads >> 63U;
        firstDropped = shrinking >> 63U;
        if ((shrinking | dropped) == 0) {
            if (out != in) {
                std::memcpy(data + out, &first.bytes, 32);
                std::memcpy(data + out + 32, &second.bytes, 32);
            }
            out += kBlock;
        } else {
            for (std::size_t h = 0; h < 2; ++h) {
                const Scanned& half = h == 0 ? first : second;
                const auto halfShrinking = static_cast<std::uint32_t>(shrinking >> (32 * h));
                const auto halfDropped = static_cast<std::uint32_t>(dropped >> (32 * h));
                const __m256i mapped =
                    _mm256_blendv_epi8(half.bytes, half.single, byteMask(halfShrinking));
                out = pack16(_mm256_castsi256_si128(mapped), halfDropped & 0xFFFFU, data, out);
                out = pack16(_mm256_extracti128_si256(mapped, 1), halfDropped >> 16U, data, out);
            }
        }
        in += kBlock;
    }
    return finishWalk(data, size, in, out, firstIsTrail, firstDropped);
}

}  // namespace

bool hasWideVectorPath() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0 && __builtin_cpu_supports("popcnt") != 0;
}

std::size_t mapWideVector(char* data, std::size_t size) { return mapWithWideShuffles(data, size); }

}  // namespace guwen::half_width
