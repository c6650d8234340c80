#pragma once
// Long texts for tests, fuzz targets and benchmarks: one unit many times.

#include <algorithm>
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

namespace guwen::testing {

// unit repeated times, cut down to as many whole units as fit in maxBytes
// (but at least one).
inline std::string repeated(std::string_view unit, std::size_t times,
                            std::size_t maxBytes = std::numeric_limits<std::size_t>::max()) {
    if (unit.empty()) return {};
    if (times > maxBytes / unit.size()) times = std::max<std::size_t>(1, maxBytes / unit.size());
    std::string out;
    out.reserve(unit.size() * times);
    for (std::size_t i = 0; i < times; ++i) out += unit;
    return out;
}

}  // namespace guwen::testing
