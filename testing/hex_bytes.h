#pragma once
// Byte strings as hexadecimal, both ways: tests write malformed double-byte
// text as hexBytes("B0 D7 0D 0A"), and failures show bytes as "B0 D7 0D 0A".

#include <cctype>
#include <cstddef>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace guwen::testing {

inline std::string hexBytes(std::string_view hex) {
    std::string out;
    int high = -1;
    for (const char ch : hex) {
        if (ch == ' ') continue;
        const int digit = std::isdigit(static_cast<unsigned char>(ch)) != 0
                              ? ch - '0'
                              : std::toupper(static_cast<unsigned char>(ch)) - 'A' + 10;
        if (digit < 0 || digit > 15) throw std::invalid_argument("not a hex digit");
        if (high < 0) {
            high = digit;
        } else {
            out.push_back(static_cast<char>(high * 16 + digit));
            high = -1;
        }
    }
    if (high >= 0) throw std::invalid_argument("odd number of hex digits");
    return out;
}

// A text longer than maxShown bytes is shown by its start and its length.
inline std::string toHex(std::string_view bytes,
                         std::size_t maxShown = std::numeric_limits<std::size_t>::max()) {
    static constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string out;
    for (std::size_t i = 0; i < bytes.size() && i < maxShown; ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (i > 0) out.push_back(' ');
        out.push_back(kDigits[b >> 4U]);
        out.push_back(kDigits[b & 0xFU]);
    }
    if (bytes.size() > maxShown) out += " ... (" + std::to_string(bytes.size()) + " bytes)";
    return out;
}

// A layout's answer: its bytes, or that it gave none.
inline std::string show(const std::optional<std::string>& text,
                        std::size_t maxShown = std::numeric_limits<std::size_t>::max()) {
    return text ? toHex(*text, maxShown) : std::string("<no result>");
}

}  // namespace guwen::testing
