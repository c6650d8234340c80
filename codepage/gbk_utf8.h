#pragma once
// The code page 936 boundary for UTF-8 bytes, for a program that reads and
// writes files: the same tables and the same rules as toGbk and fromGbk
// (gbk_codec.h), without a detour through Qt's UTF-16 text. For valid UTF-8,
//   utf8ToGbk(text).bytes == toGbk(QString::fromUtf8(text))
//   gbkToUtf8(bytes)      == fromGbk(bytes).toUtf8()

#include <cstdint>
#include <string>
#include <string_view>

#include "text/gbk_text.h"

// A place in UTF-8 text: line and column from 1, the column counted in
// characters, and the character found there.
struct Utf8Place {
    std::size_t offset = 0;
    std::int64_t line = 1;
    std::int64_t column = 1;
    char32_t codePoint = 0;
};

struct Utf8ToGbk {
    guwen::GbkText bytes;
    // The characters replaced by "?" (as toGbk replaces them) and the first.
    std::int64_t substitutions = 0;
    Utf8Place firstSubstitution;
    // The text is not well-formed UTF-8 (an overlong form, an encoded
    // surrogate, a stray or missing continuation byte): where the first bad
    // sequence starts, its first byte as codePoint. bytes is empty then.
    bool invalid = false;
    Utf8Place invalidAt;
};

// Converts in place: code page 936 never needs more bytes for a character
// than UTF-8, so the text's own buffer takes the result and a large input
// costs no second buffer. Needs a converter (gbkCodecAvailable()).
Utf8ToGbk utf8ToGbk(std::string utf8);

std::string gbkToUtf8(std::string_view bytes);
