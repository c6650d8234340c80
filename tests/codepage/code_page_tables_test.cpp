// The table-driven code page 936 boundary against the converter it was read
// from: every code unit, every byte pair, and many generated texts give the
// same answer both ways. The reference below is the system's converter
// called on the whole text, which the boundary called before it had tables.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "codepage/gbk_codec.h"
#include "codepage/gbk_converter.h"
#include "codepage/gbk_ignorable.h"
#include "testing/hex_bytes.h"

namespace {

// The system's converter on each platform (ICU's through Qt here, Windows'
// own there), which the tables are read from.
std::string referenceToGbk(const QString& text) {
    const QByteArray encoded = systemGbkEncode(text);
    std::string bytes(encoded.constData(), static_cast<std::size_t>(encoded.size()));
    // Every NUL byte goes, as at the boundary.
    std::erase(bytes, '\0');
    return bytes;
}

QString referenceFromGbk(std::string_view bytes) {
    return systemGbkDecode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

using guwen::testing::toHex;

std::string units(const QString& text) {
    std::string out;
    for (const QChar ch : text) {
        char buffer[8];
        std::snprintf(buffer, sizeof buffer, "%04X ", static_cast<unsigned>(ch.unicode()));
        out += buffer;
    }
    return out;
}

TEST(CodePageTables, ConverterIsThere) { ASSERT_TRUE(gbkCodecAvailable()); }

TEST(CodePageTables, EveryCodeUnitAloneEncodesAsTheConverterDoes) {
    int differences = 0;
    for (char32_t unit = 0; unit < 0x10000; ++unit) {
        const QString text(QChar(static_cast<char16_t>(unit)));
        GbkSubstitutions substitutions;
        const std::string bytes = toGbk(text, substitutions);
        const std::string expected = referenceToGbk(text);
        if (bytes != expected && ++differences <= 10) {
            ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(unit) << ": " << toHex(bytes)
                          << " instead of " << toHex(expected);
        }
        // A "?" counts as a substitution unless the character was "?".
        const bool substituted = expected == "?" && unit != u'?';
        EXPECT_EQ(substitutions.count, substituted ? 1 : 0)
            << "U+" << std::hex << static_cast<unsigned>(unit);
    }
    EXPECT_EQ(differences, 0);
}

TEST(CodePageTables, SupplementaryCharactersEncodeAsTheConverterDoes) {
    // Every default-ignorable character (dropped) and its neighbours, and a
    // spread of the rest (emoji and the like: "?").
    const auto nearIgnorable = [](char32_t c) {
        return isGbkIgnorable(c - 1) || isGbkIgnorable(c) || isGbkIgnorable(c + 1);
    };
    for (char32_t codePoint = 0x10000; codePoint <= 0x10FFFF; ++codePoint) {
        if (codePoint % 251 != 0 && !nearIgnorable(codePoint)) continue;
        const char32_t ucs4[] = {codePoint};
        const QString text = QString::fromUcs4(ucs4, 1);
        ASSERT_EQ(toHex(toGbk(text)), toHex(referenceToGbk(text)))
            << "U+" << std::hex << static_cast<unsigned>(codePoint);
    }
}

TEST(CodePageTables, EveryBytePairDecodesAsTheConverterDoes) {
    int differences = 0;
    // Each pair alone, and followed by a byte that may or may not pair with
    // the second one when the first takes only itself.
    for (int first = 0; first <= 0xFF; ++first) {
        for (int second = 0; second <= 0xFF; ++second) {
            for (const char* after : {"", "A", "\x81", "\xB0", "\n"}) {
                std::string bytes{static_cast<char>(first), static_cast<char>(second)};
                bytes += after;
                const QString text = fromGbk(bytes);
                const QString expected = referenceFromGbk(bytes);
                if (text != expected && ++differences <= 10) {
                    ADD_FAILURE() << toHex(bytes) << ": " << units(text) << " instead of "
                                  << units(expected);
                }
            }
        }
    }
    EXPECT_EQ(differences, 0);
}

TEST(CodePageTables, EveryByteAloneDecodesAsTheConverterDoes) {
    for (int byte = 0; byte <= 0xFF; ++byte) {
        const std::string bytes(1, static_cast<char>(byte));
        ASSERT_EQ(units(fromGbk(bytes)), units(referenceFromGbk(bytes))) << toHex(bytes);
    }
}

// Texts made of the pieces where converters go wrong: lone and paired
// surrogates, NUL, invisible characters, characters outside the code page.
TEST(CodePageTables, GeneratedTextsEncodeAsTheConverterDoes) {
    std::mt19937 random(936);
    const char16_t pieces[] = {u'a',   u'\n',  u'\r',  u'\0',  0x767D, 0x65E5, 0x20AC,
                               0x00A4, 0x2191, 0x200B, 0xFEFF, 0xFE0F, 0x0E01, 0xD83D,
                               0xDE00, 0xDB40, 0xDC01, 0xE000, 0xFF41, 0x3000, 0x00AD};
    std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1);
    std::uniform_int_distribution<int> anyUnit(1, 0xFFFF);
    std::uniform_int_distribution<int> length(0, 40);
    for (int round = 0; round < 3000; ++round) {
        QString text;
        for (int i = length(random); i > 0; --i) {
            text += (i % 3 == 0) ? QChar(static_cast<char16_t>(anyUnit(random)))
                                 : QChar(pieces[pick(random)]);
        }
        ASSERT_EQ(toHex(toGbk(text)), toHex(referenceToGbk(text))) << units(text);
    }
}

TEST(CodePageTables, GeneratedBytesDecodeAsTheConverterDoes) {
    std::mt19937 random(20936);
    std::uniform_int_distribution<int> anyByte(0, 0xFF);
    std::uniform_int_distribution<int> highByte(0x80, 0xFF);
    std::uniform_int_distribution<int> length(0, 40);
    for (int round = 0; round < 3000; ++round) {
        std::string bytes;
        for (int i = length(random); i > 0; --i) {
            bytes.push_back(static_cast<char>(i % 4 == 0 ? anyByte(random) : highByte(random)));
        }
        ASSERT_EQ(units(fromGbk(bytes)), units(referenceFromGbk(bytes))) << toHex(bytes);
    }
}

TEST(CodePageTables, SubstitutionsAreCountedFromTheFirst) {
    struct Row {
        QString text;
        qsizetype count;
        qsizetype first;
    };
    const Row rows[] = {
        {QStringLiteral("白日"), 0, -1},
        {QStringLiteral("a?b"), 0, -1},                        // a real question mark
        {QStringLiteral("a\u200Bb"), 0, -1},                   // invisible: dropped, not replaced
        {QStringLiteral("a😀bก"), 2, 1},                        // surrogate pair, then a BMP one
        {QString(QChar(0xDC00)) + QStringLiteral("x"), 1, 0},  // lone low surrogate
        {QStringLiteral("x") + QChar(0xD800), 1, 1},           // lone high surrogate at the end
    };
    for (const Row& row : rows) {
        GbkSubstitutions substitutions;
        toGbk(row.text, substitutions);
        EXPECT_EQ(substitutions.count, row.count) << units(row.text);
        EXPECT_EQ(substitutions.first, row.first) << units(row.text);
    }
}

}  // namespace
