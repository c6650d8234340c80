// The simplified table: the round trip of the traditional table's cells, a
// text mapped once stays as it is, the telling rows, and the fast walk
// against a plain one.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "testing/case_name.h"
#include "testing/gbk_literal.h"
#include "testing/hex_bytes.h"
#include "testing/plain_text.h"
#include "testing/random_text.h"
#include "text/simplified.h"
#include "text/traditional.h"

namespace guwen {
namespace {

using testing::gbk;
using testing::toHex;

std::string cellOf(unsigned code) {
    return {static_cast<char>(code >> 8U), static_cast<char>(code & 0xFFU)};
}

// Every two-byte cell of the code page's range, as one text.
std::string allCells() {
    std::string text;
    for (unsigned lead = 0x81; lead <= 0xFE; ++lead) {
        for (unsigned trail = 0x40; trail <= 0xFE; ++trail) {
            if (trail != 0x7F) text += cellOf(lead << 8U | trail);
        }
    }
    return text;
}

// Every cell the traditional table replaces comes back from its traditional
// form, but for the cells the table's turning round leaves out: the second
// source of a shared form, and the rare variants the table sends to common
// characters, which stay common.
TEST(SimplifiedTable, RoundTripOfTheTraditionalCells) {
    const std::string cells = allCells();
    const std::string there = toTraditional(cells);
    const std::string back = toSimplified(there);
    std::string missed;
    for (std::size_t i = 0; i < cells.size(); i += 2) {
        if (cells.compare(i, 2, there, i, 2) == 0) continue;  // not replaced
        if (back.compare(i, 2, cells, i, 2) != 0) missed += cells.substr(i, 2);
    }
    EXPECT_EQ(testing::convertEncoding("UTF-8", "GBK", missed), "佪嘑櫈秔稭粃緥咨貛噼馀髠鲇");
}

TEST(SimplifiedTable, MappedOnceStaysAsItIs) {
    const std::string once = toSimplified(allCells());
    EXPECT_EQ(toHex(toSimplified(once)), toHex(once));
}

struct Row {
    const char* name;
    std::string traditional;
    std::string simplified;
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

class SimplifiedRows : public ::testing::TestWithParam<Row> {};

TEST_P(SimplifiedRows, MapAsListed) {
    EXPECT_EQ(toSimplified(GetParam().traditional), GetParam().simplified);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SimplifiedRows,
    ::testing::Values(Row{"inverse_of_the_traditional_table", gbk("國體簡發後乾裡臺纔"),
                          gbk("国体简发后干里台才")},
                      Row{"shared_form_takes_unihans_first", gbk("餘諮鯰"), gbk("余谘鲶")},
                      Row{"corner_brackets_back_to_quotation_marks", gbk("「」『』"), gbk("‘’“”")},
                      Row{"unihan_for_the_rest", gbk("瞭覆藉夥"), gbk("了复借伙")},
                      Row{"common_characters_stay", gbk("呼凳劈徊余面"), gbk("呼凳劈徊余面")},
                      Row{"one_byte_units_and_a_lone_lead_stay",
                          std::string("a\t") + gbk("國") + "\xB0",
                          std::string("a\t") + gbk("国") + "\xB0"},
                      // Pairs are read from the start: the trail byte of the first
                      // character and the lead of the second are no character.
                      Row{"pairs_only_at_unit_boundaries", std::string("\xB0") + gbk("國"),
                          std::string("\xB0") + gbk("國")}),
    testing::CaseName{});

TEST(SimplifiedAgainstPlainWalk, OnGeneratedTexts) {
    testing::RandomText random(20261216);
    for (int round = 0; round < 3000; ++round) {
        const std::string text = toTraditional(random.text(40));
        ASSERT_EQ(toHex(toSimplified(text)), toHex(plain::simplified(text)))
            << "round " << round << " text " << toHex(text);
    }
    const std::string cells = allCells();
    EXPECT_EQ(toHex(toSimplified(cells)), toHex(plain::simplified(cells)));
}

}  // namespace
}  // namespace guwen
