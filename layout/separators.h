#pragma once
// The two separators the window offers beside a custom one, in code page 936.

#include <string_view>

namespace guwen {

inline constexpr std::string_view kArrowSeparator = "\xA1\xFC";     // ↑
inline constexpr std::string_view kCurrencySeparator = "\xA1\xE8";  // ¤

}  // namespace guwen
