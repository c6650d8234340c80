// The UTF-8 face of the code page 936 boundary gives, byte for byte, what the
// UTF-16 one gives for the same text: the command-line program and the
// window convert alike.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "codepage/gbk_codec.h"
#include "codepage/gbk_utf8.h"
#include "testing/hex_bytes.h"

namespace {

using guwen::testing::toHex;

// One code point as UTF-8 bytes, by way of Qt. No caller passes a surrogate: the loops below skip
// them or never draw them.
std::string utf8Of(char32_t codePoint) {
    const char32_t ucs4[] = {codePoint};
    return QString::fromUcs4(ucs4, 1).toUtf8().toStdString();
}

// What the window's boundary makes of UTF-8 text.
std::string throughUtf16(const std::string& utf8, qsizetype* substitutions = nullptr) {
    // Substitutions are counted on every call, but the count is handed back only when the caller
    // passes a pointer.
    GbkSubstitutions counted;
    std::string bytes =
        toGbk(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())), counted);
    if (substitutions != nullptr) *substitutions = counted.count;
    return bytes;
}

TEST(GbkUtf8, EveryCharacterEncodesAsThroughUtf16) {
    ASSERT_TRUE(gbkCodecAvailable());
    int differences = 0;
    // Every BMP code point, and every one from E0000 to E0FFF, is tried; the rest of the
    // supplementary planes go in steps of 97, so 0x10000 is followed by 0x10061.
    for (char32_t codePoint = 0; codePoint <= 0x10FFFF;
         codePoint +=
         (codePoint < 0x10000 || (codePoint >= 0xE0000 && codePoint < 0xE1000)) ? 1 : 97) {
        // Surrogate code points have no UTF-8 form, so there is nothing here to compare.
        if (codePoint >= 0xD800 && codePoint <= 0xDFFF) continue;
        const std::string text = utf8Of(codePoint);
        qsizetype expectedCount = 0;
        const std::string expected = throughUtf16(text, &expectedCount);
        const Utf8ToGbk converted = utf8ToGbk(text);
        // Wrongly refusing the text, giving different bytes or counting substitutions differently
        // are all failures; all are counted, but only the first ten are reported.
        if ((converted.invalid || converted.bytes != expected ||
             converted.substitutions != expectedCount) &&
            ++differences <= 10) {
            ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(codePoint) << ": "
                          << toHex(converted.bytes) << " instead of " << toHex(expected);
        }
    }
    EXPECT_EQ(differences, 0);
}

TEST(GbkUtf8, EveryBytePairDecodesAsThroughUtf16) {
    int differences = 0;
    for (int first = 0; first <= 0xFF; ++first) {
        for (int second = 0; second <= 0xFF; ++second) {
            for (const char* after : {"", "A", "\x81", "\xB0", "\n"}) {
                std::string bytes{static_cast<char>(first), static_cast<char>(second)};
                bytes += after;
                // The reference decodes to UTF-16 first, then lets Qt write the UTF-8.
                const std::string expected = fromGbk(bytes).toUtf8().toStdString();
                if (gbkToUtf8(bytes) != expected && ++differences <= 10)
                    ADD_FAILURE() << toHex(bytes) << ": " << toHex(gbkToUtf8(bytes));
            }
        }
    }
    EXPECT_EQ(differences, 0);
}

TEST(GbkUtf8, BytesThatGrowThreefoldStillFit) {
    // 0x80 alone is the euro sign, three bytes of UTF-8.
    for (const std::size_t count : {1U, 2U, 3U, 1000U}) {
        const std::string bytes(count, '\x80');
        EXPECT_EQ(gbkToUtf8(bytes), fromGbk(bytes).toUtf8().toStdString()) << count;
    }
}

TEST(GbkUtf8, GeneratedTextsConvertAsThroughUtf16) {
    std::mt19937 random(65001);
    // Supplementary characters are given whole here as code points, where the UTF-16 test gives
    // them as separate surrogate units.
    const char32_t pieces[] = {U'a',   U'\n',   U'\r',   U'\0',  0x767D, 0x65E5,
                               0x20AC, 0x00A4,  0x2191,  0x200B, 0xFEFF, 0xFE0F,
                               0x0E01, 0x1F600, 0xE0001, 0xE000, 0xFF41, 0x3000};
    std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1);
    // The range ends below the surrogates, so every generated text is valid UTF-8.
    std::uniform_int_distribution<int> anyBmp(1, 0xD7FF);
    std::uniform_int_distribution<int> length(0, 40);
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        for (int i = length(random); i > 0; --i) {
            text +=
                utf8Of(i % 3 == 0 ? static_cast<char32_t>(anyBmp(random)) : pieces[pick(random)]);
        }
        ASSERT_EQ(toHex(utf8ToGbk(text).bytes), toHex(throughUtf16(text))) << toHex(text);
    }
    std::uniform_int_distribution<int> anyByte(0, 0xFF);
    // Second half: bytes of any value, decoded, against fromGbk followed by Qt's UTF-8.
    for (int round = 0; round < 3000; ++round) {
        std::string bytes;
        for (int i = length(random); i > 0; --i)
            bytes.push_back(static_cast<char>(anyByte(random)));
        ASSERT_EQ(toHex(gbkToUtf8(bytes)), toHex(fromGbk(bytes).toUtf8().toStdString()))
            << toHex(bytes);
    }
}

TEST(GbkUtf8, FirstSubstitutionIsPlaced) {
    const Utf8ToGbk converted = utf8ToGbk(
        "白日\n\xE2\x80\x8B"
        "a😀b\xE0\xB8\x81");
    EXPECT_FALSE(converted.invalid);
    EXPECT_EQ(converted.substitutions, 2);
    EXPECT_EQ(converted.firstSubstitution.line, 2);
    // The invisible U+200B before it is dropped but is still a column.
    EXPECT_EQ(converted.firstSubstitution.column, 3);
    EXPECT_EQ(converted.firstSubstitution.offset, 11U);
    EXPECT_EQ(converted.firstSubstitution.codePoint, U'\U0001F600');
}

// Offset is the byte index where the bad sequence starts; line and column count from 1, and
// columns count characters, so "白" before a bad byte puts it at offset 3 but column 2.
struct InvalidRow {
    const char* name;
    std::string text;
    std::size_t offset;
    std::int64_t line;
    std::int64_t column;
};

class InvalidUtf8 : public ::testing::TestWithParam<InvalidRow> {};

TEST_P(InvalidUtf8, IsRefusedWithItsPlace) {
    const InvalidRow& row = GetParam();
    const Utf8ToGbk converted = utf8ToGbk(row.text);
    ASSERT_TRUE(converted.invalid);
    // Invalid input gives no bytes at all, not the part converted before the fault.
    EXPECT_TRUE(converted.bytes.empty());
    EXPECT_EQ(converted.invalidAt.offset, row.offset);
    EXPECT_EQ(converted.invalidAt.line, row.line);
    EXPECT_EQ(converted.invalidAt.column, row.column);
}

INSTANTIATE_TEST_SUITE_P(
    GbkUtf8, InvalidUtf8,
    ::testing::Values(InvalidRow{"stray_continuation", "ab\x80", 2, 1, 3},
                      InvalidRow{"overlong_two_bytes", "\xC0\x80", 0, 1, 1},
                      InvalidRow{"overlong_three_bytes", "x\n\xE0\x80\x80", 2, 2, 1},
                      InvalidRow{"encoded_surrogate", "白\xED\xA0\x80", 3, 1, 2},
                      InvalidRow{"beyond_unicode", "\xF4\x90\x80\x80", 0, 1, 1},
                      InvalidRow{"lead_byte_f5", "\xF5\x80\x80\x80", 0, 1, 1},
                      InvalidRow{"cut_at_the_end", "白\xE6\x97", 3, 1, 2},
                      InvalidRow{"gbk_bytes", "\xB0\xD7\xC8\xD5", 0, 1, 1}),
    [](const ::testing::TestParamInfo<InvalidRow>& row) { return std::string(row.param.name); });

}  // namespace
