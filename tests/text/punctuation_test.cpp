// The punctuation table: every row is the code page 936 character it names,
// the fast pair lookup agrees with the rows, and removal deletes exactly the
// punctuation units.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>

#include "testing/case_name.h"
#include "testing/gbk_literal.h"
#include "testing/hex_bytes.h"
#include "text/punctuation.h"

namespace guwen {
namespace {

using testing::gbk;
using testing::toHex;

std::string utf8Of(char32_t cp) {
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6U));
        out += static_cast<char>(0x80 | (cp & 0x3FU));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12U));
        out += static_cast<char>(0x80 | ((cp >> 6U) & 0x3FU));
        out += static_cast<char>(0x80 | (cp & 0x3FU));
    }
    return out;
}

TEST(PunctuationTable, EveryRowIsTheCharacterItNames) {
    ASSERT_GT(punctuationTable().size(), 100U);
    for (const PunctuationRow& row : punctuationTable()) {
        const std::string bytes = row.code < 0x80
                                      ? std::string(1, static_cast<char>(row.code))
                                      : std::string{static_cast<char>(row.code >> 8U),
                                                    static_cast<char>(row.code & 0xFFU)};
        EXPECT_EQ(testing::convertEncoding("UTF-8", "GBK", bytes), utf8Of(row.codePoint))
            << std::hex << row.code;
    }
}

// The bit table the column layout reads, against a search of the rows, over
// every two-byte code.
TEST(PunctuationTable, PairLookupAgreesWithTheRows) {
    for (unsigned lead = 0x80; lead <= 0xFF; ++lead) {
        for (unsigned trail = 0; trail <= 0xFF; ++trail) {
            const unsigned code = lead << 8U | trail;
            const bool listed = std::ranges::any_of(
                punctuationTable(), [code](const PunctuationRow& row) { return row.code == code; });
            ASSERT_EQ(isPunctuation(code), listed) << std::hex << code;
        }
    }
}

struct RemovalCase {
    const char* name;
    std::string text;
    std::string expected;
};

void PrintTo(const RemovalCase& c, std::ostream* out) { *out << c.name; }

class RemovePunctuation : public ::testing::TestWithParam<RemovalCase> {};

TEST_P(RemovePunctuation, DeletesOnlyPunctuation) {
    const RemovalCase& c = GetParam();
    EXPECT_EQ(toHex(removePunctuation(c.text)), toHex(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Removal, RemovePunctuation,
    ::testing::Values(
        RemovalCase{"chinese_marks", gbk("“白日，依山。”《黄河》「入」『海』【流】〔欲〕〈穷〉"),
                    gbk("白日依山黄河入海流欲穷")},
        RemovalCase{"dashes_ellipsis_middle_dot_and_colons", gbk("千里——目…更·上；一：层？楼！"),
                    gbk("千里目更上一层楼")},
        RemovalCase{"ascii_and_full_width", gbk("a,b.c!d?(e)\"f\"'g'-h_i ＡＢ，１２"),
                    gbk("abcdefghi ＡＢ１２")},
        RemovalCase{"symbols_stay", gbk("↑¤※★☆～~$＋=<>|^`々〇"), gbk("↑¤※★☆～~$＋=<>|^`々〇")},
        RemovalCase{"line_breaks_spaces_and_controls_stay", gbk("白，\r\n\t　日。\r\r\n"),
                    gbk("白\r\n\t　日\r\r\n")},
        // The vertical forms are punctuation too.
        RemovalCase{"vertical_forms", gbk("︵白︶﹁日﹂︱"), gbk("白日")},
        // Units are stepped through from the start: A3 AC is "，" only where it
        // starts a unit.
        RemovalCase{"pairs_only_at_unit_boundaries", "\xB0\xA3\xAC\xA1", "\xB0\xA3\xAC\xA1"},
        RemovalCase{"dangling_lead_dropped", gbk("白，") + "\xB0", gbk("白")}),
    testing::CaseName{});

}  // namespace
}  // namespace guwen
