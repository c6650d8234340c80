// The command line's input takes "\n" lines as the "\r\n" lines the layouts
// work with. The widening moves whole lines at once, so it is checked against
// the plain byte-by-byte rule on generated texts full of CRs and LFs.
#include <gtest/gtest.h>

#include <string>

#include "cli/input_text.h"
#include "testing/hex_bytes.h"
#include "testing/random_text.h"

namespace {

std::string crLfByteByByte(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
        out += text[i];
    }
    return out;
}

TEST(CrLfBreaks, EveryLoneLfGainsItsCrAndNothingElseChanges) {
    guwen::testing::RandomText random(936);
    for (int round = 0; round < 3000; ++round) {
        const std::string text = random.text(40);
        std::string widened = text;
        guwen::cli::useCrLfBreaks(widened);
        ASSERT_EQ(guwen::testing::toHex(widened), guwen::testing::toHex(crLfByteByByte(text)))
            << "from " << guwen::testing::toHex(text);
    }
}

TEST(CrLfBreaks, EdgesOfTheText) {
    for (const std::string text : {"", "\n", "\n\n", "\r\n", "\r", "a\n", "\na", "\r\r\n\n"}) {
        std::string widened = text;
        guwen::cli::useCrLfBreaks(widened);
        EXPECT_EQ(guwen::testing::toHex(widened), guwen::testing::toHex(crLfByteByByte(text)))
            << "from " << guwen::testing::toHex(text);
    }
}

}  // namespace
