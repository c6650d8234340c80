#pragma once
// Code page 936 as lookup tables holding the system converter's answers,
// character by character (gbk_tables_reader.h). Converting a text is then one
// table read per character instead of a trip through the converter's general
// machinery, and the tables cannot disagree with the converter. (The
// converter carries no state from one character to the next, so a whole text
// converts as its characters do alone.)
//
// On Linux the answers are read at build time from Qt's (ICU's) converter and
// built into the program, so a program that only converts needs no Qt at run
// time and starts at once. On Windows they are read from Windows' converter
// at the first call.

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

// Null when the system has no GBK converter (possible only where the tables
// are read at run time).
const GbkTables* gbkTables();

// A character beyond the first 65,536 (code point 0x10000 and above) in code
// page 936: "?" or nothing (the default-ignorable ones). Only with a
// converter (gbkTables() not null).
const std::string& encodeSupplementary(char32_t codePoint);

// Characters beyond the first 65,536 that code page 936 drops, from first to
// last, both included.
struct SupplementaryRun {
    char32_t first = 0;
    char32_t last = 0;
};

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
