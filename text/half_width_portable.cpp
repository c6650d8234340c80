#include <array>
#include <cstdint>

#include "text/byte_blocks.h"
#include "text/half_width.h"

namespace guwen::half_width {
namespace {

constexpr unsigned kSymbolLead = 0xA1;  // row of A1 A1 (ideographic space) etc.
constexpr unsigned kFullLead = 0xA3;    // row of full-width forms A3 A1..A3 FE

// The one byte a two-byte unit of row A1 or A3 becomes in half width, by
// (lead is A3) << 8 | trail; 0 where the unit stays. Row A3 A1..A3 FE holds
// the full-width forms of ASCII; row A1 four symbols that have one.
constexpr std::array<unsigned char, 512> kHalfWidthByte = [] {
    std::array<unsigned char, 512> table{};
    table[0xA1] = ' ';  // ideographic space
    table[0xAB] = '~';
    table[0xEE] = '*';  // white star
    table[0xEF] = '*';  // black star
    for (unsigned trail = 0xA1; trail <= 0xFE; ++trail)
        table[0x100 | trail] = static_cast<unsigned char>(trail - 0x80);
    return table;
}();

}  // namespace

// A1 and A3 are the only leads with (lead | 2) == A3; lead & 2 tells them
// apart.
unsigned halfWidthByte(unsigned lead, unsigned trail) {
    static_assert(kSymbolLead == 0xA1 && kFullLead == 0xA3);
    const unsigned single = kHalfWidthByte[((lead & 2U) << 7U) | (trail & 0xFFU)];
    return single & (0U - static_cast<unsigned>((lead | 2U) == kFullLead));
}

std::size_t mapPortableFrom(char* data, std::size_t size, std::size_t in, std::size_t out) {
    // The output never runs ahead of the input: a unit is written at or
    // before its own place, after it has been read. Until the first unit
    // shrinks, out == in.
    const std::size_t n = size;
    const auto putUnit = [data, &out](unsigned lead, unsigned trail) {
        const unsigned single = halfWidthByte(lead, trail);
        if (single != 0) {
            data[out++] = static_cast<char>(single);
        } else {
            data[out] = static_cast<char>(lead);
            data[out + 1] = static_cast<char>(trail);
            out += 2;
        }
    };
    while (in < n) {
        if (n - in >= 8) {
            // A row of a column layout is two-byte cells from end to end:
            // four units at a time, with one test for the whole block.
            const std::uint64_t block = blocks::load8(data + in);
            if (blocks::allHigh(block)) {
                for (std::size_t k = 0; k < 8; k += 2) {
                    putUnit(static_cast<unsigned char>(data[in + k]),
                            static_cast<unsigned char>(data[in + k + 1]));
                }
                in += 8;
                continue;
            }
            if (blocks::allOneByte(block)) {
                if (out != in) blocks::store8(data + out, block);
                out += 8;
                in += 8;
                continue;
            }
        }
        const auto lead = static_cast<unsigned char>(data[in]);
        if (lead < 0x80) {
            data[out++] = static_cast<char>(lead);
            ++in;
            continue;
        }
        if (in + 1 == n) break;  // a dangling lead byte ends the output
        putUnit(lead, static_cast<unsigned char>(data[in + 1]));
        in += 2;
    }
    return out;
}

std::size_t mapPortable(char* data, std::size_t size) { return mapPortableFrom(data, size, 0, 0); }

}  // namespace guwen::half_width
