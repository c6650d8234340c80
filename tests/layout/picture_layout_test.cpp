// Where a picture puts each character: rows, half and whole cells, blanks,
// the margin, the scale, and the limits, against hand-counted cases and the
// literal plan on random texts.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "layout/picture_layout.h"
#include "testing/hex_bytes.h"
#include "testing/literal_picture.h"
#include "testing/random_text.h"

namespace guwen {

// Glyphs are equal when x, baseline, offset and length all match. The operator is declared in
// namespace guwen so that EXPECT_EQ on glyph vectors finds it by argument-dependent lookup.
bool operator==(const PictureGlyph& a, const PictureGlyph& b) {
    return a.x == b.x && a.baseline == b.baseline && a.offset == b.offset && a.length == b.length;
}

// Lets gtest print a glyph as x, baseline and offset+length in failure messages.
void PrintTo(const PictureGlyph& glyph, std::ostream* out) {
    *out << "{x " << glyph.x << ", baseline " << glyph.baseline << ", bytes " << glyph.offset << "+"
         << glyph.length << "}";
}

namespace {

using testing::toHex;

// At scale 1: em 32, rows 46 apart (1.448 em), baseline 37 below a row's top
// (1.16 em), and the first row's top at the margin, 32.
constexpr std::int32_t kFirstBaseline = 32 + 37;

// One hand-counted case: text and scale in, expected width, height and glyphs out. Glyph rows read
// x, baseline, byte offset, byte length, so {32, kFirstBaseline, 0, 2} is a two-byte character at
// offset 0, drawn at the margin.
struct PlanCase {
    const char* name;
    std::string text;
    std::int32_t scale;
    std::int64_t width;
    std::int64_t height;
    std::vector<PictureGlyph> glyphs;
};

void PrintTo(const PlanCase& c, std::ostream* out) { *out << c.name; }

class PicturePlan : public ::testing::TestWithParam<PlanCase> {};

// In the spaces case, b sits at 32 + 16 × 5 = 112. The a, the space and the tab take a half cell
// each and A1 A1 takes a whole cell, yet only a and b get glyphs.
TEST_P(PicturePlan, PutsEveryCharacterInItsCell) {
    const PlanCase& c = GetParam();
    // Every case here must fit, so the status is asserted before the sizes and glyphs are
    // compared.
    const PictureLayout plan = layOutPicture(c.text, c.scale);
    ASSERT_EQ(plan.status, PictureStatus::Ready);
    EXPECT_EQ(plan.width, c.width);
    EXPECT_EQ(plan.height, c.height);
    EXPECT_EQ(plan.glyphs, c.glyphs);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PicturePlan,
    ::testing::Values(
        PlanCase{"OneTwoByteCharacterIsOneCellInsideTheMargin",
                 "\xC4\xE3",
                 1,
                 32 + 32 + 32,
                 32 + 46 + 32,
                 {{32, kFirstBaseline, 0, 2}}},
        PlanCase{
            "OneByteCharactersAreHalfCells",
            "ab\xC4\xE3",
            1,
            32 + 16 + 16 + 32 + 32,
            110,
            {{32, kFirstBaseline, 0, 1}, {48, kFirstBaseline, 1, 1}, {64, kFirstBaseline, 2, 2}}},
        PlanCase{"SpacesIdeographicSpacesAndTabsTakeRoomAndDrawNothing",
                 "a \xA1\xA1\tb",
                 1,
                 64 + 16 * 6,
                 110,
                 {{32, kFirstBaseline, 0, 1}, {32 + 16 * 5, kFirstBaseline, 5, 1}}},
        PlanCase{"CrLfLfAndLoneCrEachEndARowAndAFinalBreakNone",
                 "a\r\nb\nc\rd\r\n",
                 1,
                 64 + 16,
                 64 + 4 * 46,
                 {{32, kFirstBaseline, 0, 1},
                  {32, kFirstBaseline + 46, 3, 1},
                  {32, kFirstBaseline + 92, 5, 1},
                  {32, kFirstBaseline + 138, 7, 1}}},
        PlanCase{"AnEmptyLineIsAnEmptyRow",
                 "a\r\n\r\nb",
                 1,
                 64 + 16,
                 64 + 3 * 46,
                 {{32, kFirstBaseline, 0, 1}, {32, kFirstBaseline + 92, 5, 1}}},
        PlanCase{"LinesOfDifferentLengthsLeaveARaggedEdge",
                 "\xC4\xE3\xC4\xE3\xC4\xE3\r\na",
                 1,
                 64 + 3 * 32,
                 64 + 2 * 46,
                 {{32, kFirstBaseline, 0, 2},
                  {64, kFirstBaseline, 2, 2},
                  {96, kFirstBaseline, 4, 2},
                  {32, kFirstBaseline + 46, 8, 1}}},
        PlanCase{"ALeadByteTakesACrAsItsPartnerSoOnlyTheLfBreaks",
                 "\xB0\r\nx",
                 1,
                 64 + 32,
                 64 + 2 * 46,
                 {{32, kFirstBaseline, 0, 2}, {32, kFirstBaseline + 46, 3, 1}}},
        PlanCase{"ACrAsALeadBytesPartnerAtTheEndKeepsItsRow",
                 "a\xB0\r",
                 1,
                 64 + 16 + 32,
                 110,
                 {{32, kFirstBaseline, 0, 1}, {48, kFirstBaseline, 1, 2}}},
        PlanCase{"ALoneLeadByteAtTheEndIsAHalfCell",
                 "a\xB0",
                 1,
                 64 + 32,
                 110,
                 {{32, kFirstBaseline, 0, 1}, {48, kFirstBaseline, 1, 1}}},
        PlanCase{"ALineBreakAloneIsOneEmptyRow", "\r\n", 1, 64, 110, {}},
        PlanCase{"ScaleTwoDoublesTheEmAndRoundsTheMetrics",
                 "\xC4\xE3\r\n\xC4\xE3",
                 2,
                 64 + 64 + 64,
                 128 + 2 * 93,
                 {{64, 64 + 74, 0, 2}, {64, 64 + 74 + 93, 4, 2}}},
        PlanCase{"AScaleOutOfRangeIsKeptWithinIt", "\xC4\xE3", 0, 96, 110, {{32, 69, 0, 2}}}),
    [](const ::testing::TestParamInfo<PlanCase>& row) { return std::string(row.param.name); });

// Empty text gives status Empty and no glyphs; width and height are not checked here.
TEST(PicturePlanEdges, NoTextIsNoPicture) {
    const PictureLayout plan = layOutPicture("", 1);
    EXPECT_EQ(plan.status, PictureStatus::Empty);
    EXPECT_TRUE(plan.glyphs.empty());
}

// A text laid out at scale 1 under the default limits, and the status it must get.
struct LimitCase {
    const char* name;
    std::string text;
    PictureStatus status;
};

void PrintTo(const LimitCase& c, std::ostream* out) { *out << c.name; }

class PictureLimit : public ::testing::TestWithParam<LimitCase> {};

// 16,384 pixels is the margins and 1,020 half cells; 64 megapixels at that
// width is 83 rows (16,384 × 3,882) but not 84 (16,384 × 3,928).
TEST_P(PictureLimit, HoldsAtTheEdges) {
    const LimitCase& c = GetParam();
    const PictureLayout plan = layOutPicture(c.text, 1);
    EXPECT_EQ(plan.status, c.status);
    // A refused layout carries no glyphs.
    if (c.status == PictureStatus::TooLarge) {
        EXPECT_TRUE(plan.glyphs.empty());
    }
}

// Every line ends with CR LF, and a final break adds no row, so rows(354, "a") is 354 rows. That
// is 64 + 354 × 46 = 16,348 pixels tall, within 16,384, while 355 rows reach 16,394.
std::string rows(int count, const std::string& line) {
    std::string text;
    for (int i = 0; i < count; ++i) text += line + "\r\n";
    return text;
}

// The last case is 64 MiB of one-byte characters, which must come back TooLarge with no glyphs.
INSTANTIATE_TEST_SUITE_P(
    Edges, PictureLimit,
    ::testing::Values(
        LimitCase{"WidestLine", std::string(1020, 'a'), PictureStatus::Ready},
        LimitCase{"OneHalfCellTooWide", std::string(1021, 'a'), PictureStatus::TooLarge},
        LimitCase{"TallestColumn", rows(354, "a"), PictureStatus::Ready},
        LimitCase{"OneRowTooTall", rows(355, "a"), PictureStatus::TooLarge},
        LimitCase{"MostPixels", rows(83, std::string(1020, 'a')), PictureStatus::Ready},
        LimitCase{"OneRowTooManyPixels", rows(84, std::string(1020, 'a')), PictureStatus::TooLarge},
        LimitCase{"AHugeTextIsMeasuredNotDrawn", std::string(std::size_t{64} << 20, 'a'),
                  PictureStatus::TooLarge}),
    [](const ::testing::TestParamInfo<LimitCase>& row) { return std::string(row.param.name); });

TEST(PicturePlanEdges, TooLargeSaysTheSizeItWouldNeed) {
    // The widest line sets the width even past the limit, 64 + 2,000 × 16 = 32,064. Both rows
    // count in the height, 64 + 2 × 46 = 156.
    const PictureLayout plan = layOutPicture(std::string(2000, 'a') + "\r\nb", 1);
    EXPECT_EQ(plan.status, PictureStatus::TooLarge);
    EXPECT_EQ(plan.width, 64 + 2000 * 16);
    EXPECT_EQ(plan.height, 64 + 2 * 46);
}

// Random texts at random scales, under limits small enough to be met now
// and then, against the plan written from the description.
TEST(PicturePlanEdges, MatchesTheLiteralPlan) {
    testing::RandomText random(20261213);
    for (int round = 0; round < 3000; ++round) {
        const std::string text = random.text(40);
        // The scale draw includes 0, which layOutPicture keeps within range, as in the
        // hand-counted case.
        const std::int32_t scale = random.uniform(0, 4);
        PictureLimits limits;
        // Half the rounds shrink both limits, the side to 60 to 800 pixels and the area to 4,000
        // to 200,000, so random texts cross them and TooLarge gets compared. The other rounds keep
        // PictureLimits' defaults.
        if (random.uniform(0, 1) == 1) {
            limits.maxSide = random.uniform(60, 800);
            limits.maxPixels = random.uniform(4000, 200000);
        }
        const PictureLayout fast = layOutPicture(text, scale, limits);
        const PictureLayout slow = reference::layOutPicture(text, scale, limits);
        const std::string what = "round " + std::to_string(round) + " text " + toHex(text) +
                                 " scale " + std::to_string(scale);
        // Each field is asserted on its own, so a failure names the first field that differs.
        ASSERT_EQ(fast.status, slow.status) << what;
        ASSERT_EQ(fast.width, slow.width) << what;
        ASSERT_EQ(fast.height, slow.height) << what;
        ASSERT_EQ(fast.em, slow.em) << what;
        ASSERT_EQ(fast.rowPitch, slow.rowPitch) << what;
        ASSERT_EQ(fast.baseline, slow.baseline) << what;
        ASSERT_EQ(fast.glyphs, slow.glyphs) << what;
    }
}

}  // namespace
}  // namespace guwen
