#pragma once
// Code page 936 as lookup tables, read once from the system's converter.
// Converting a text is then one table read per character instead of a trip
// through the converter's general machinery, and the tables cannot disagree
// with the converter: they are its own answers, character by character.
// (The converter carries no state from one character to the next, so a whole
// text converts as its characters do alone.)

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace guwen::codepage {

// What one UTF-16 code unit other than a surrogate becomes: up to two bytes.
// `length` 0 means it is dropped (NUL, the default-ignorable characters).
struct EncodedUnit {
    std::uint8_t length = 0;
    // True when the converter had no form for it and wrote "?".
    bool substituted = false;
    std::array<char, 2> bytes{};
};

// What a byte of 0x80 or above becomes together with the byte after it: one
// UTF-16 code unit, and whether the second byte was part of it (2) or is read
// again as the start of the next character (1).
struct DecodedPair {
    char16_t character = 0;
    std::uint8_t consumed = 1;
};

struct GbkTables {
    // Indexed by the code unit; the entries of the surrogates are unused.
    std::array<EncodedUnit, 65536> encode;
    // Indexed by (first byte - 0x80) * 256 + second byte.
    std::array<DecodedPair, std::size_t{128} * 256> pairs;
    // A byte of 0x80 or above as the last byte of a text, by byte - 0x80.
    std::array<char16_t, 128> lastByte{};
};

// Built on the first call; null when this Qt has no GBK converter.
const GbkTables* gbkTables();

// A character beyond the first 65,536 (code point 0x10000 and above) in code
// page 936: "?" or nothing (the default-ignorable ones). Such characters
// are rare in text meant for code page 936, so the converter answers, once
// per character. Only with a converter (gbkTables() not null).
const std::string& encodeSupplementary(char32_t codePoint);

// The UTF-8 form of every answer of GbkTables::pairs and ::lastByte, for
// writing UTF-8 without a detour through UTF-16.
struct Utf8Unit {
    std::array<char, 3> bytes{};
    std::uint8_t length = 0;
    // As DecodedPair::consumed: the bytes of code page 936 it stands for.
    std::uint8_t consumed = 1;
};
struct Utf8Tables {
    std::array<Utf8Unit, std::size_t{128} * 256> pairs;
    std::array<Utf8Unit, 128> lastByte;
};
const Utf8Tables* utf8Tables();

}  // namespace guwen::codepage
