// Hand-picked cases of the three layouts: the worked examples and the odd
// byte-level behaviours users actually meet.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "layout/column_conversion.h"
#include "layout/line_decoration.h"
#include "layout/slanted_text.h"
#include "testing/case_name.h"
#include "testing/gbk_literal.h"
#include "testing/hex_bytes.h"

namespace guwen {
namespace {

using testing::gbk;
using testing::hexBytes;
using testing::show;
using testing::toHex;

// One row of the basic column table; the first five fields feed the first five members of
// ConversionOptions in their declared order, so reordering either side silently swaps the flags.
struct ColumnCase {
    const char* name;
    GbkText source;
    // Characters per column, which is the layout's row count; the rows below show that zero,
    // negative and 2147483647 all give no result instead of an empty or huge layout.
    std::int32_t perColumn;
    bool traditional;
    bool removeSpaces;
    // When false the finished layout goes to half width, so "ab" in one row is "  ba" instead of
    // two-byte letters.
    bool fullWidth;
    // std::nullopt means the conversion is expected to refuse; an empty GbkText would be a
    // different, successful result.
    std::optional<GbkText> expected;
};

// Test names and failure messages show the row by its name.
void PrintTo(const ColumnCase& c, std::ostream* out) { *out << c.name; }

// Parameterized over ColumnCase rows; each INSTANTIATE row becomes one named test through
// testing::CaseName.
class Columns : public ::testing::TestWithParam<ColumnCase> {};

TEST_P(Columns, LaysOutRightToLeft) {
    const ColumnCase& c = GetParam();
    // Brace initialization fills only the first five members; every member after them keeps its
    // default initializer, which is what leaves the options tested further down switched off for
    // this table.
    const ConversionOptions options{c.source, c.perColumn, c.traditional, c.removeSpaces,
                                    c.fullWidth};
    // Comparing whole optionals means a refused conversion matches only an expected std::nullopt,
    // never an empty string.
    EXPECT_EQ(show(convertToColumns(options)), show(c.expected));
}

// Worked example: seven characters at five per column make the rightmost column 白日依山尽 and a second
// column 黄河 with two-space filler in rows three to five. Ten characters fill two columns exactly,
// and the layout still adds a third, blank column on the left.
INSTANTIATE_TEST_SUITE_P(
    ConvertToColumns, Columns,
    ::testing::Values(
        ColumnCase{"seven_characters_two_columns", gbk("白日依山尽黄河"), 5, false, false, true,
                   gbk("黄白\r\n河日\r\n  依\r\n  山\r\n  尽\r\n")},
        ColumnCase{"exact_multiple_adds_a_blank_column", gbk("白日依山尽黄河入海流"), 5, false,
                   false, true, gbk("  黄白\r\n  河日\r\n  入依\r\n  海山\r\n  流尽\r\n")},
        ColumnCase{"one_over_starts_a_third_column", gbk("白日依山尽黄河入海流欲"), 5, false, false,
                   true, gbk("欲黄白\r\n  河日\r\n  入依\r\n  海山\r\n  流尽\r\n")},
        ColumnCase{"single_character", gbk("春"), 5, false, false, true,
                   gbk("春\r\n  \r\n  \r\n  \r\n  \r\n")},
        ColumnCase{"lines_run_on", gbk("白日\r\n依山"), 5, false, false, true,
                   gbk("白\r\n日\r\n依\r\n山\r\n  \r\n")},
        ColumnCase{"only_line_breaks", "\r\n\r\n", 3, false, false, true, "  \r\n  \r\n  \r\n"},
        ColumnCase{"spaces_removed_leave_filler", "   ", 2, false, true, true, "  \r\n  \r\n"},
        ColumnCase{"spaces_kept_as_ideographic", "  ", 2, false, false, true,
                   gbk("  　\r\n  　\r\n")},
        ColumnCase{"spaces_kept_then_half_width", "  ", 2, false, false, false, "   \r\n   \r\n"},
        ColumnCase{"letters_full_width", "ab", 1, false, false, true, gbk("  ｂａ\r\n")},
        ColumnCase{"letters_half_width_rows_narrower", "ab", 1, false, false, false, "  ba\r\n"},
        ColumnCase{"one_per_column_reverses", gbk("一二三"), 1, false, false, true,
                   gbk("  三二一\r\n")},
        ColumnCase{"more_per_column_than_characters", gbk("一二"), 4, false, false, true,
                   gbk("一\r\n二\r\n  \r\n  \r\n")},
        ColumnCase{"traditional_before_cutting", gbk("简体国"), 3, true, false, true,
                   gbk("  簡\r\n  體\r\n  國\r\n")},
        ColumnCase{"source_full_width_forms_go_half", gbk("，★"), 2, false, false, false,
                   "  ,\r\n  *\r\n"},
        // A tab survives preparation as one byte and shifts the two-byte grid:
        // the second column starts on the trail byte of 日.
        ColumnCase{"tab_shifts_the_grid", "\t" + gbk("白日"), 2, false, false, true,
                   hexBytes("D5 09 B0 0D 0A 20 20 D7 C8 0D 0A")},
        ColumnCase{"empty_source_no_result", "", 5, false, false, true, std::nullopt},
        ColumnCase{"zero_per_column_no_result", gbk("春"), 0, false, false, true, std::nullopt},
        ColumnCase{"negative_per_column_no_result", gbk("春"), -5, false, false, true,
                   std::nullopt},
        ColumnCase{"two_billion_rows_no_result", gbk("春"), 2147483647, false, false, true,
                   std::nullopt}),
    testing::CaseName{});

// The column layout's two further options: vertical punctuation and one
// column (or more) per line. Off, they change nothing (the table above).
struct ColumnOptionCase {
    // Same table shape as ColumnCase, but the options are set by name below, so the field order
    // here need not follow ConversionOptions.
    const char* name;
    GbkText source;
    std::int32_t perColumn;
    // Turns brackets, dashes and quotation marks into their vertical forms; the rows show that
    // commas, stops and the ellipsis have none and stay as they are.
    bool verticalPunctuation;
    // Each source line starts its own column, or several when it is longer than a column; an empty
    // line still takes a column.
    bool byLine;
    bool removeSpaces;
    bool fullWidth;
    std::optional<GbkText> expected;
};

// Lets gtest print a failing parameter by its row name instead of dumping the struct's bytes.
void PrintTo(const ColumnOptionCase& c, std::ostream* out) { *out << c.name; }

class ColumnOptions : public ::testing::TestWithParam<ColumnOptionCase> {};

// Fields not set here, such as traditional and removePunctuation, keep their defaults, so each row
// exercises only the options it names.
TEST_P(ColumnOptions, LaysOutRightToLeft) {
    const ColumnOptionCase& c = GetParam();
    ConversionOptions options;
    options.source = c.source;
    options.charsPerColumn = c.perColumn;
    options.removeSpaces = c.removeSpaces;
    options.fullWidth = c.fullWidth;
    options.verticalPunctuation = c.verticalPunctuation;
    options.byLine = c.byLine;
    EXPECT_EQ(show(convertToColumns(options)), show(c.expected));
}

// With byLine the first line stands rightmost: 静夜思 over five rows leaves two filler cells under
// its last character. With kAutoCharsPerColumn the height is the longest line's length, five for
// 床前明月光, and only empty lines give a height of one. The automatic height without byLine is
// refused.
INSTANTIATE_TEST_SUITE_P(
    ConvertToColumns, ColumnOptions,
    ::testing::Values(
        ColumnOptionCase{"by_line_title_stands_rightmost",
                         gbk("静夜思\r\n床前明月光\r\n疑是地上霜"), 5, false, true, false, true,
                         gbk("疑床静\r\n是前夜\r\n地明思\r\n上月  \r\n霜光  \r\n")},
        ColumnOptionCase{"by_line_long_line_fills_two_columns", gbk("春眠不觉晓处处\r\n闻"), 5,
                         false, true, false, true,
                         gbk("闻处春\r\n  处眠\r\n    不\r\n    觉\r\n    晓\r\n")},
        ColumnOptionCase{"by_line_empty_line_is_an_empty_column", gbk("白日\r\n\r\n黄河"), 2, false,
                         true, false, true, gbk("黄  白\r\n河  日\r\n")},
        ColumnOptionCase{"by_line_full_column_adds_no_blank_one", gbk("白日依山尽"), 5, false, true,
                         false, true, gbk("白\r\n日\r\n依\r\n山\r\n尽\r\n")},
        ColumnOptionCase{"by_line_final_break_starts_no_line", gbk("白日\r\n"), 2, false, true,
                         false, true, gbk("白\r\n日\r\n")},
        ColumnOptionCase{"by_line_only_a_break_is_one_empty_column", "\r\n", 2, false, true, false,
                         true, "  \r\n  \r\n"},
        ColumnOptionCase{"by_line_auto_height_is_the_longest_line", gbk("静夜思\r\n床前明月光"),
                         kAutoCharsPerColumn, false, true, false, true,
                         gbk("床静\r\n前夜\r\n明思\r\n月  \r\n光  \r\n")},
        ColumnOptionCase{"by_line_auto_height_of_empty_lines_is_one", "\r\n\r\n",
                         kAutoCharsPerColumn, false, true, false, true, "    \r\n"},
        ColumnOptionCase{"zero_without_by_line_no_result", gbk("春"), kAutoCharsPerColumn, true,
                         false, false, true, std::nullopt},
        ColumnOptionCase{"by_line_negative_no_result", gbk("春"), -1, false, true, false, true,
                         std::nullopt},
        ColumnOptionCase{"by_line_spaces_removed_within_lines", gbk("白 日\r\n   \r\n黄"), 2, false,
                         true, true, true, gbk("黄  白\r\n    日\r\n")},
        ColumnOptionCase{"by_line_half_width_letters", "ab\r\nc", 2, false, true, false, false,
                         "ca\r\n  b\r\n"},
        // A tab leaves its line one byte short: the line's last cell is that
        // byte alone, and the other lines keep their grid.
        ColumnOptionCase{"by_line_odd_line_ends_in_its_byte", gbk("白\t\r\n日"), 2, false, true,
                         false, true, gbk("日白\r\n  \t\r\n")},
        ColumnOptionCase{"vertical_title_brackets", gbk("《静夜思》"), kAutoCharsPerColumn, true,
                         true, false, true, gbk("︽\r\n静\r\n夜\r\n思\r\n︾\r\n")},
        ColumnOptionCase{"vertical_quotation_marks_take_corner_brackets", gbk("“春”‘夏’"), 3, true,
                         true, false, true, gbk("﹁﹃\r\n夏春\r\n﹂﹄\r\n")},
        ColumnOptionCase{"vertical_every_bracket_and_dash", gbk("（｛〔【〈「『—＿‥』」〉】〕｝）"),
                         17, true, true, false, true,
                         gbk("︵\r\n︷\r\n︹\r\n︻\r\n︿\r\n﹁\r\n﹃\r\n︱\r\n︳\r\n︰\r\n"
                             "﹄\r\n﹂\r\n﹀\r\n︼\r\n︺\r\n︸\r\n︶\r\n")},
        // One-byte brackets become full-width first and then vertical; the
        // vertical forms have no half-width form and stay two bytes.
        ColumnOptionCase{"vertical_one_byte_brackets_half_width", "(a)", 3, true, false, false,
                         false, gbk("  ︵\r\n  a\r\n  ︶\r\n")},
        ColumnOptionCase{"vertical_has_no_form_for_these", gbk("，。、：；！？…"), 8, true, true,
                         false, true, gbk("，\r\n。\r\n、\r\n：\r\n；\r\n！\r\n？\r\n…\r\n")},
        ColumnOptionCase{"vertical_off_keeps_brackets", gbk("《》"), 2, false, true, false, true,
                         gbk("《\r\n》\r\n")}),
    testing::CaseName{});

// Punctuation removal and blocks of columns. Off (the tables above), they
// change nothing.
struct BlockCase {
    // Rows for punctuation removal and blocks of columns; kNoBlocks in a row leaves the layout in
    // one block.
    const char* name;
    GbkText source;
    std::int32_t perColumn;
    bool byLine;
    bool removePunctuation;
    // How many columns each block holds; negative values and values over kMaxBlockColumns give no
    // result.
    std::int32_t blockColumns;
    bool fullWidth;
    std::optional<GbkText> expected;
};

// Prints the row name for test names and failure messages.
void PrintTo(const BlockCase& c, std::ostream* out) { *out << c.name; }

class PunctuationAndBlocks : public ::testing::TestWithParam<BlockCase> {};

// traditional, removeSpaces and verticalPunctuation are left at their defaults here.
TEST_P(PunctuationAndBlocks, LaysOutRightToLeft) {
    const BlockCase& c = GetParam();
    ConversionOptions options;
    options.source = c.source;
    options.charsPerColumn = c.perColumn;
    options.byLine = c.byLine;
    options.removePunctuation = c.removePunctuation;
    options.blockColumns = c.blockColumns;
    options.fullWidth = c.fullWidth;
    EXPECT_EQ(show(convertToColumns(options)), show(c.expected));
}

// Ten characters at two per column make five full columns plus the blank sixth. Blocks of two
// stack them right to left as three blocks, with an empty line between blocks. Blocks of four
// leave a last block of two columns that is padded with two filler cells on its left so it lines
// up with the four-column block above. Blocks of six equal the layout's width and leave it
// unchanged.
INSTANTIATE_TEST_SUITE_P(
    ConvertToColumns, PunctuationAndBlocks,
    ::testing::Values(
        BlockCase{"punctuation_removed_before_cutting", gbk("《静夜思》李白，床前。"), 3, false,
                  true, kNoBlocks, true, gbk("前李静\r\n  白夜\r\n  床思\r\n")},
        BlockCase{"punctuation_one_byte_too_symbols_letters_digits_stay", gbk("※↑¤a1，!～"), 6,
                  false, true, kNoBlocks, true,
                  gbk("  ※\r\n  ↑\r\n  ¤\r\n  ａ\r\n  １\r\n  ～\r\n")},
        BlockCase{"punctuation_by_line_keeps_the_lines", gbk("白，\r\n。\r\n日"), 1, true, true,
                  kNoBlocks, true, gbk("日  白\r\n")},
        BlockCase{"punctuation_off_keeps_it", gbk("白，"), 2, false, false, kNoBlocks, true,
                  gbk("  白\r\n  ，\r\n")},
        BlockCase{"blocks_stack_the_first_columns_on_top", gbk("白日依山尽黄河入海流"), 2, false,
                  false, 2, true, gbk("依白\r\n山日\r\n\r\n河尽\r\n入黄\r\n\r\n  海\r\n  流\r\n")},
        BlockCase{"blocks_last_one_padded_on_its_left", gbk("白日依山尽黄河入海流"), 2, false,
                  false, 4, true, gbk("河尽依白\r\n入黄山日\r\n\r\n      海\r\n      流\r\n")},
        BlockCase{"blocks_as_wide_as_the_layout_change_nothing", gbk("白日依山尽黄河入海流"), 2,
                  false, false, 6, true, gbk("  海河尽依白\r\n  流入黄山日\r\n")},
        BlockCase{"blocks_by_line", gbk("静夜思\r\n床前明月光\r\n疑是"), 3, true, false, 2, true,
                  gbk("床静\r\n前夜\r\n明思\r\n\r\n疑月\r\n是光\r\n    \r\n")},
        // The cell the text's end cuts keeps its one byte in its block; the
        // mapping to half width comes last, over the blocks.
        BlockCase{"blocks_keep_a_cut_cell_and_go_half_width_last", gbk("白日依山") + "\t", 1, false,
                  false, 2, false, gbk("日白\r\n\r\n山依\r\n\r\n  \t\r\n")},
        // A NUL of the source is a byte like any other, in a cell that is
        // cut or not.
        BlockCase{"blocks_keep_nul_bytes", std::string(1, '\0') + gbk("白日"), 1, false, false, 2,
                  true, hexBytes("D7 C8 00 B0 0D 0A 0D 0A 20 20 D5 0D 0A")},
        BlockCase{"blocks_by_line_keep_nul_bytes", gbk("白") + std::string(1, '\0'), 1, true, false,
                  1, true, hexBytes("B0 D7 0D 0A 0D 0A 00 0D 0A")},
        BlockCase{"blocks_negative_no_result", gbk("春"), 5, false, false, -1, true, std::nullopt},
        BlockCase{"blocks_over_the_most_no_result", gbk("春"), 5, true, false, kMaxBlockColumns + 1,
                  true, std::nullopt}),
    testing::CaseName{});

// One slanted-text row; the source alone decides the result, with no options.
struct SlantCase {
    const char* name;
    GbkText source;
    std::optional<GbkText> expected;
};

// Test names and failure messages show the row by its name.
void PrintTo(const SlantCase& c, std::ostream* out) { *out << c.name; }

class Slanted : public ::testing::TestWithParam<SlantCase> {};

// Each cell goes on its own line, indented two more bytes than the line before, with CR LF between
// lines but not after the last.
TEST_P(Slanted, IndentsTwoBytesPerLine) {
    EXPECT_EQ(show(makeSlantedText(GetParam().source)), show(GetParam().expected));
}

// Line breaks of the source are dropped, so text of only breaks is an empty result, while an empty
// source is refused. Cells are cut two bytes at a time from the start, so a leading tab pairs with
// the next character's lead byte.
INSTANTIATE_TEST_SUITE_P(
    MakeSlantedText, Slanted,
    ::testing::Values(SlantCase{"three_characters", gbk("一二三"), gbk("一\r\n  二\r\n    三")},
                      SlantCase{"space_gets_a_line", "a b", gbk("ａ\r\n  　\r\n    ｂ")},
                      SlantCase{"lines_run_on", gbk("一\r\n二"), gbk("一\r\n  二")},
                      SlantCase{"only_line_breaks_give_empty_text", "\r\n\r\n", GbkText{}},
                      SlantCase{"tab_pairs_with_next_lead", "\t" + gbk("一"), hexBytes("09 D2")},
                      SlantCase{"empty_source_no_result", "", std::nullopt}),
    testing::CaseName{});

// One decoration row: the text to decorate and the separator placed around its cells.
struct DecorationCase {
    const char* name;
    GbkText text;
    // Inserted whole between cells however long it is; an empty separator gives no result.
    GbkText separator;
    std::optional<GbkText> expected;
};

// Test names and failure messages show the row by its name.
void PrintTo(const DecorationCase& c, std::ostream* out) { *out << c.name; }

class Decoration : public ::testing::TestWithParam<DecorationCase> {};

// Every line gets the separator before its first cell, between cells and after its last, and ends
// in CR LF even when the input line had none; an empty line keeps a single separator.
TEST_P(Decoration, SeparatesEveryCell) {
    const DecorationCase& c = GetParam();
    EXPECT_EQ(show(decorateLines(c.text, c.separator)), show(c.expected));
}

// Two spaces count as one filler cell, and a lone ASCII byte shifts the two-byte grid so the next
// character is split across cells.
INSTANTIATE_TEST_SUITE_P(
    DecorateLines, Decoration,
    ::testing::Values(
        DecorationCase{"two_characters", gbk("白日\r\n"), gbk("↑"), gbk("↑白↑日↑\r\n")},
        DecorationCase{"filler_cell_is_one_cell", gbk("  春"), gbk("↑"), gbk("↑  ↑春↑\r\n")},
        DecorationCase{"empty_line_in_the_middle", gbk("一\r\n\r\n二"), gbk("¤"),
                       gbk("¤一¤\r\n¤\r\n¤二¤\r\n")},
        DecorationCase{"odd_byte_shifts_later_cells", "a" + gbk("白"), "|",
                       "|a" + hexBytes("B0") + "|\r\n"},
        DecorationCase{"long_separator_inserted_whole", gbk("春"), gbk("〓〓"),
                       gbk("〓〓春〓〓\r\n")},
        DecorationCase{"empty_input_gives_empty_text", "", gbk("↑"), GbkText{}},
        DecorationCase{"empty_separator_no_result", gbk("春"), "", std::nullopt}),
    testing::CaseName{});

// The first pass gives ↑春↑, three cells; the second pass puts a separator around each of them,
// four separators and three cells, seven symbols in all.
TEST(DecorateLines, SecondPassDecoratesTheFirstPassSeparators) {
    const GbkText once = *decorateLines(gbk("春"), gbk("↑"));
    EXPECT_EQ(*decorateLines(once, gbk("↑")), gbk("↑↑↑春↑↑↑\r\n"));
}

}  // namespace
}  // namespace guwen
