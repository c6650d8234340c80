// The fast layouts against the literal step-by-step versions on seeded random
// inputs. A mismatch prints the seed and the input bytes.
#include <gtest/gtest.h>

#include <string>

#include "layout/column_conversion.h"
#include "layout/column_source.h"
#include "layout/line_decoration.h"
#include "layout/separators.h"
#include "layout/slanted_text.h"
#include "testing/hex_bytes.h"
#include "testing/literal_layouts.h"
#include "testing/random_text.h"
#include "text/traditional.h"

namespace guwen {
namespace {

using testing::RandomText;
using testing::show;
using testing::toHex;

// Each random test runs this many rounds, except DecorationOfLayouts, which runs a third. Each
// test seeds its own RandomText with kSeed plus a different offset.
constexpr int kRounds = 3000;
constexpr std::uint32_t kSeed = 20261211;

// Spells out the options for a failure message. The source goes through toHex so lead bytes and
// controls stay visible. Each bool prints as 1 or 0, since std::to_string promotes it to int.
std::string describe(const ConversionOptions& options) {
    return "source " + toHex(options.source) + " P " + std::to_string(options.charsPerColumn) +
           " trad " + std::to_string(options.traditional) + " spaces " +
           std::to_string(options.removeSpaces) + " full " + std::to_string(options.fullWidth) +
           " vertical " + std::to_string(options.verticalPunctuation) + " by line " +
           std::to_string(options.byLine) + " no punctuation " +
           std::to_string(options.removePunctuation) + " blocks " +
           std::to_string(options.blockColumns);
}

TEST(AgainstLiteralReference, ConvertToColumns) {
    RandomText random(kSeed);
    for (int round = 0; round < kRounds; ++round) {
        ConversionOptions options;
        options.source = random.text(30);
        // About one round in four draws P from -2 to 40, which reaches zero, negative values and
        // counts past the 30-byte bound. The rest of the rounds stay at 1 to 6 so a text fills
        // several columns.
        options.charsPerColumn =
            random.uniform(0, 3) == 0 ? random.uniform(-2, 40) : random.uniform(1, 6);
        options.traditional = random.uniform(0, 1) == 1;
        options.removeSpaces = random.uniform(0, 1) == 1;
        options.fullWidth = random.uniform(0, 1) == 1;
        // The layouts return std::optional, so show lets a missing result and a text compare as
        // strings. ASSERT_EQ ends the loop at the first mismatch.
        ASSERT_EQ(show(convertToColumns(options)), show(reference::convertToColumns(options)))
            << "round " << round << " " << describe(options);
    }
}

// The two further options, alone and together, on texts of several lines;
// with one column per line, P is left to the longest line now and then.
TEST(AgainstLiteralReference, ConvertToColumnsWithOptions) {
    RandomText random(kSeed + 5);
    for (int round = 0; round < kRounds; ++round) {
        ConversionOptions options;
        options.source = random.text(30);
        options.verticalPunctuation = random.uniform(0, 1) == 1;
        options.byLine = random.uniform(0, 1) == 1;
        options.charsPerColumn =
            random.uniform(0, 4) == 0 ? random.uniform(-1, 12) : random.uniform(1, 6);
        options.traditional = random.uniform(0, 1) == 1;
        options.removeSpaces = random.uniform(0, 1) == 1;
        options.fullWidth = random.uniform(0, 1) == 1;
        ASSERT_EQ(show(convertToColumns(options)), show(reference::convertToColumns(options)))
            << "round " << round << " " << describe(options);
    }
}

// Punctuation removal and blocks, with every other option now and then; the
// blocks are mostly narrower than the layout, so that there are several.
TEST(AgainstLiteralReference, ConvertToColumnsWithPunctuationAndBlocks) {
    RandomText random(kSeed + 6);
    for (int round = 0; round < kRounds; ++round) {
        ConversionOptions options;
        options.source = random.textWithPunctuation(30);
        options.removePunctuation = random.uniform(0, 1) == 1;
        // Most rounds draw block widths of 0 to 4. About one in six draws -1 to 40, which covers a
        // negative width and wide blocks.
        options.blockColumns =
            random.uniform(0, 5) == 0 ? random.uniform(-1, 40) : random.uniform(0, 4);
        options.byLine = random.uniform(0, 1) == 1;
        options.charsPerColumn =
            random.uniform(0, 4) == 0 ? random.uniform(0, 12) : random.uniform(1, 6);
        // Vertical punctuation is on in only about a quarter of rounds.
        options.verticalPunctuation = random.uniform(0, 3) == 0;
        options.traditional = random.uniform(0, 1) == 1;
        options.removeSpaces = random.uniform(0, 1) == 1;
        options.fullWidth = random.uniform(0, 1) == 1;
        ASSERT_EQ(show(convertToColumns(options)), show(reference::convertToColumns(options)))
            << "round " << round << " " << describe(options);
    }
}

TEST(AgainstLiteralReference, MakeSlantedText) {
    RandomText random(kSeed + 1);
    for (int round = 0; round < kRounds; ++round) {
        const GbkText source = random.text(40);
        ASSERT_EQ(show(makeSlantedText(source)), show(reference::makeSlantedText(source)))
            << "round " << round << " source " << toHex(source);
    }
}

TEST(AgainstLiteralReference, DecorateLines) {
    RandomText random(kSeed + 2);
    for (int round = 0; round < kRounds; ++round) {
        const GbkText text = random.text(40);
        const GbkText separator = random.text(3);
        ASSERT_EQ(show(decorateLines(text, separator)),
                  show(reference::decorateLines(text, separator)))
            << "round " << round << " text " << toHex(text) << " separator " << toHex(separator);
    }
}

// Decorating a layout of a layout: the real use, where inputs are the
// outputs of the other two layouts.
TEST(AgainstLiteralReference, DecorationOfLayouts) {
    RandomText random(kSeed + 3);
    // A third of the rounds, since each one checks two layouts of one source.
    for (int round = 0; round < kRounds / 3; ++round) {
        const GbkText source = random.text(20);
        // Positional initialization fills the first five ConversionOptions members in declaration
        // order, with P from 1 to 5. The other members keep their defaults.
        const std::optional<GbkText> columns = convertToColumns(
            {source, random.uniform(1, 5), true, false, random.uniform(0, 1) == 1});
        const std::optional<GbkText> slanted = makeSlantedText(source);
        for (const auto& layout : {columns, slanted}) {
            // A layout that gives no result is skipped; only texts a layout produced are
            // decorated.
            if (!layout) continue;
            ASSERT_EQ(show(decorateLines(*layout, kArrowSeparator)),
                      show(reference::decorateLines(*layout, kArrowSeparator)))
                << "round " << round << " layout " << toHex(*layout);
        }
    }
}

}  // namespace
}  // namespace guwen

namespace guwen {
namespace {

// The one-pass preparation of the column layout against the primitives it
// stands for.
TEST(AgainstLiteralReference, ColumnPreparationEqualsThePrimitives) {
    testing::RandomText random(kSeed + 4);
    for (int round = 0; round < kRounds; ++round) {
        const GbkText source = random.text(40);
        const bool traditional = random.uniform(0, 1) == 1;
        const bool removeSpaces = random.uniform(0, 1) == 1;
        // Expected is the primitives in turn: traditional conversion if asked, then full width,
        // line-break removal, and space removal if asked. Space removal comes last, so it also
        // drops the A1 A1 that full width makes from 0x20.
        GbkText expected =
            removeLineBreaks(toFullWidth(traditional ? toTraditional(source) : source));
        if (removeSpaces) expected = removeAllSpaces(expected);
        // The prepared text is compared through view(), as hex.
        ASSERT_EQ(toHex(prepareColumnSource(source, traditional, removeSpaces).view()),
                  toHex(expected))
            << "round " << round << " source " << toHex(source);
    }
}

}  // namespace
}  // namespace guwen
