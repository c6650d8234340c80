// Processors without a vector path of their own (and WebAssembly) take the
// portable walk.
#include "text/half_width.h"

namespace guwen::half_width {

bool hasVectorPath() { return false; }

std::size_t mapVector(char* data, std::size_t size) { return mapPortable(data, size); }

bool hasWideVectorPath() { return false; }

std::size_t mapWideVector(char* data, std::size_t size) { return mapPortable(data, size); }

std::size_t mapFastest(char* data, std::size_t size) { return mapPortable(data, size); }

}  // namespace guwen::half_width
