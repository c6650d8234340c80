// Reading a column layout back into lines: worked cases, the fast reading
// against the literal one on generated texts, and the round trip: every
// text the column layout makes in full width reads back as the source's
// cells.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "layout/column_conversion.h"
#include "layout/column_reading.h"
#include "testing/case_name.h"
#include "testing/direct_layouts.h"
#include "testing/gbk_literal.h"
#include "testing/hex_bytes.h"
#include "testing/literal_layouts.h"
#include "testing/random_text.h"

namespace guwen {
namespace {

using testing::gbk;
using testing::show;
using testing::toHex;

struct ReadingCase {
    const char* name;
    GbkText text;
    bool join;
    std::optional<GbkText> expected;
};

void PrintTo(const ReadingCase& c, std::ostream* out) { *out << c.name; }

class ReadColumns : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(ReadColumns, GivesOneLinePerColumn) {
    const ReadingCase& c = GetParam();
    EXPECT_EQ(show(readColumnsAsLines(c.text, c.join)), show(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    ReadColumnsAsLines, ReadColumns,
    ::testing::Values(ReadingCase{"first_column_rightmost_filler_at_its_end_dropped",
                                  gbk("黄白\r\n河日\r\n  依\r\n  山\r\n  尽\r\n"), false,
                                  gbk("白日依山尽\r\n黄河\r\n")},
                      ReadingCase{"joined_into_one_line",
                                  gbk("黄白\r\n河日\r\n  依\r\n  山\r\n  尽\r\n"), true,
                                  gbk("白日依山尽黄河\r\n")},
                      ReadingCase{"lf_and_lone_cr_end_rows_too", gbk("黄白\n河日\r  依"), false,
                                  gbk("白日依\r\n黄河\r\n")},
                      // A chat program trimmed the trailing spaces of the short first column.
                      ReadingCase{"trimmed_rows_miss_their_last_cells",
                                  gbk("疑床静\n是前夜\n地明思\n上月\n霜光\n"), false,
                                  gbk("静夜思\r\n床前明月光\r\n疑是地上霜\r\n")},
                      ReadingCase{"filler_inside_a_column_is_kept",
                                  gbk("白\r\n　\r\n  \r\n日\r\n  \r\n　\r\n"), false,
                                  gbk("白　  日\r\n")},
                      ReadingCase{"a_missing_cell_inside_a_column_is_two_spaces",
                                  gbk("白白\r\n\r\n日\r\n"), false, gbk("白\r\n白  日\r\n")},
                      ReadingCase{"an_empty_column_is_an_empty_line", gbk("黄  白\r\n河  日\r\n"),
                                  false, gbk("白日\r\n\r\n黄河\r\n")},
                      // Pairs are cut from each row's start, whatever the bytes are; a row
                      // of odd length ends in a pair of one byte.
                      ReadingCase{"odd_row_ends_in_its_byte", gbk("日白\r\n") + "  \t\r\n", false,
                                  gbk("白\t\r\n日\r\n")},
                      ReadingCase{"no_cell_no_result", "\r\n\n\r", false, std::nullopt},
                      ReadingCase{"empty_text_no_result", "", true, std::nullopt}),
    testing::CaseName{});

std::string describe(const std::string& text, bool join) {
    return "text " + toHex(text) + " join " + std::to_string(join);
}

// Texts of every kind of row: breaks of all three forms, spaces of both
// widths, odd lengths, and lines trimmed short.
TEST(ReadColumnsAgainstLiteralReference, OnGeneratedTexts) {
    testing::RandomText random(20261213);
    for (int round = 0; round < 3000; ++round) {
        const std::string text = random.text(40);
        const bool join = random.uniform(0, 1) == 1;
        ASSERT_EQ(show(readColumnsAsLines(text, join)),
                  show(reference::readColumnsAsLines(text, join)))
            << "round " << round << " " << describe(text, join);
    }
}

// Sources made only of what the full-width layout writes two bytes at a
// time: Chinese characters, ASCII letters, digits and punctuation, both
// kinds of space, and CR LF between lines.
std::string fullWidthSource(testing::RandomText& random) {
    static const std::vector<std::string> kPieces = {gbk("白"), gbk("日"), gbk("《"), gbk("，"),
                                                     gbk("国"), gbk("　"), " ",       "a",
                                                     "1",       "(",       "~",       "\r\n"};
    std::string text;
    const int pieces = random.uniform(0, 30);
    for (int i = 0; i < pieces; ++i) {
        text += kPieces.at(
            static_cast<std::size_t>(random.uniform(0, static_cast<int>(kPieces.size()) - 1)));
    }
    return text;
}

// A column's cells without the filler at its end.
std::string withoutFinalFiller(std::string column) {
    while (column.ends_with("  ") || column.ends_with("\xA1\xA1")) column.resize(column.size() - 2);
    return column;
}

// The columns the layout cuts, as they read back: without byLine the
// prepared text in columns of 2P bytes, one more than are full; with it,
// each line in at least one column.
std::string expectedLines(const ConversionOptions& options, std::int32_t rows) {
    std::vector<std::string> texts;
    if (options.byLine) {
        texts = direct::columnLines(options.source, options.traditional, options.removeSpaces,
                                    options.verticalPunctuation);
    } else {
        texts.push_back(direct::columnSource(options.source, options.traditional,
                                             options.removeSpaces, options.verticalPunctuation));
    }
    const auto columnBytes = static_cast<std::size_t>(2 * rows);
    std::string lines;
    for (const std::string& text : texts) {
        std::size_t count = text.size() / columnBytes + 1;
        if (options.byLine)
            count = std::max<std::size_t>(1, (text.size() + columnBytes - 1) / columnBytes);
        for (std::size_t k = 0; k < count; ++k) {
            const std::string column =
                k * columnBytes < text.size() ? text.substr(k * columnBytes, columnBytes) : "";
            lines += withoutFinalFiller(column) + "\r\n";
        }
    }
    return lines;
}

TEST(ReadColumnsRoundTrip, EveryFullWidthLayoutReadsBackAsItsColumns) {
    testing::RandomText random(20261214);
    for (int round = 0; round < 3000; ++round) {
        ConversionOptions options;
        options.source = fullWidthSource(random);
        options.byLine = random.uniform(0, 1) == 1;
        options.charsPerColumn = options.byLine && random.uniform(0, 3) == 0 ? kAutoCharsPerColumn
                                                                             : random.uniform(1, 6);
        options.traditional = random.uniform(0, 1) == 1;
        options.removeSpaces = random.uniform(0, 1) == 1;
        options.verticalPunctuation = random.uniform(0, 1) == 1;
        options.fullWidth = true;
        const std::optional<GbkText> layout = convertToColumns(options);
        if (!layout) continue;
        const auto rows =
            static_cast<std::int32_t>(std::count(layout->begin(), layout->end(), '\n'));
        ASSERT_EQ(show(readColumnsAsLines(*layout, false)), show(expectedLines(options, rows)))
            << "round " << round << " source " << toHex(options.source) << " layout "
            << toHex(*layout);
    }
}

// Without spaces there is no filler but the layout's own, so the columns
// run on into exactly the prepared text.
TEST(ReadColumnsRoundTrip, JoinedGivesThePreparedTextBack) {
    testing::RandomText random(20261215);
    for (int round = 0; round < 1000; ++round) {
        ConversionOptions options;
        options.source = fullWidthSource(random);
        std::erase(options.source, ' ');
        options.charsPerColumn = random.uniform(1, 6);
        options.traditional = random.uniform(0, 1) == 1;
        options.fullWidth = true;
        const std::optional<GbkText> layout = convertToColumns(options);
        if (!layout) continue;
        std::string prepared = direct::columnSource(options.source, options.traditional, false);
        std::string spaceless;
        for (std::size_t i = 0; i < prepared.size(); i += 2) {
            if (prepared.compare(i, 2, "\xA1\xA1") != 0) spaceless += prepared.substr(i, 2);
        }
        if (spaceless != prepared) continue;  // a U+3000 of the source itself
        ASSERT_EQ(show(readColumnsAsLines(*layout, true)), show(prepared + "\r\n"))
            << "round " << round << " source " << toHex(options.source);
    }
}

}  // namespace
}  // namespace guwen
