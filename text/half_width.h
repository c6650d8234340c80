#pragma once
// The half-width mapping of a text in its own buffer, as toHalfWidthInPlace
// does it. There are two ways to walk the bytes that give the same result: a
// portable one, eight bytes at a time, and where the build and the processor
// have them, vector ones, sixty-four bytes at a time (x86-64 has an SSSE3
// one and an AVX2 one). The column layout maps
// its whole result this way, so the walk is worth a processor's own
// instructions; the tests call each way directly.

#include <cstddef>

namespace guwen::half_width {

// Each maps data[0, size) in place and returns the new size, never larger.
std::size_t mapPortable(char* data, std::size_t size);
// Only where hasVectorPath() holds.
std::size_t mapVector(char* data, std::size_t size);
// True when this build has a vector path and this processor can run it.
bool hasVectorPath();
// The same for a second vector path with wider vectors.
std::size_t mapWideVector(char* data, std::size_t size);
bool hasWideVectorPath();
// The widest vector path that runs here, the portable one elsewhere.
std::size_t mapFastest(char* data, std::size_t size);

// The portable walk from a unit start in, writing from out <= in on, and
// the single byte a two-byte unit becomes (0 where the unit stays): the
// vector path hands its last bytes to the first and follows the second.
std::size_t mapPortableFrom(char* data, std::size_t size, std::size_t in, std::size_t out);
unsigned halfWidthByte(unsigned lead, unsigned trail);

}  // namespace guwen::half_width
