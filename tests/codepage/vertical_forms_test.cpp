// The vertical forms table: every row is the code page 936 character of the
// Unicode character it names, through the same boundary the window and the
// command-line program use, and the mapping settles in one step.
#include <gtest/gtest.h>

#include <QString>

#include <fstream>
#include <map>
#include <set>
#include <string>

#include "codepage/gbk_codec.h"
#include "testing/hex_bytes.h"
#include "text/vertical_forms.h"

namespace {

using guwen::testing::toHex;

std::string gbkOf(char32_t codePoint) {
    const char32_t ucs4[] = {codePoint};
    return toGbk(QString::fromUcs4(ucs4, 1));
}

std::string bytesOf(std::uint16_t code) {
    return {static_cast<char>(code >> 8U), static_cast<char>(code & 0xFFU)};
}

TEST(VerticalForms, EveryCodeIsTheCodePageCharacterOfItsCodePoint) {
    ASSERT_TRUE(gbkCodecAvailable());
    for (const guwen::VerticalForm& form : guwen::verticalFormTable()) {
        EXPECT_EQ(toHex(gbkOf(form.sourceCodePoint)), toHex(bytesOf(form.source)))
            << "source U+" << std::hex << static_cast<std::uint32_t>(form.sourceCodePoint);
        EXPECT_EQ(toHex(gbkOf(form.targetCodePoint)), toHex(bytesOf(form.target)))
            << "target U+" << std::hex << static_cast<std::uint32_t>(form.targetCodePoint);
    }
}

// A vertical form is never itself replaced, and no character is listed
// twice, so mapping twice gives what mapping once gives.
TEST(VerticalForms, MappingSettlesInOneStep) {
    std::set<std::uint16_t> sources;
    for (const guwen::VerticalForm& form : guwen::verticalFormTable()) {
        EXPECT_TRUE(sources.insert(form.source).second) << "listed twice: " << form.source;
    }
    for (const guwen::VerticalForm& form : guwen::verticalFormTable()) {
        EXPECT_EQ(sources.count(form.target), 0U) << form.targetName;
    }
}

// The names are the Unicode database's, so a reviewer reads what each
// target is; the database is Debian's unicode-data.
TEST(VerticalForms, TargetNamesAreTheUnicodeNames) {
    std::ifstream data(GUWEN_UNICODE_DATA);
    if (!data) GTEST_SKIP() << GUWEN_UNICODE_DATA << " is missing (Debian package unicode-data)";
    std::map<char32_t, std::string> names;
    std::string line;
    while (std::getline(data, line)) {
        const auto semicolon = line.find(';');
        const auto next = line.find(';', semicolon + 1);
        names[static_cast<char32_t>(std::stoul(line.substr(0, semicolon), nullptr, 16))] =
            line.substr(semicolon + 1, next - semicolon - 1);
    }
    for (const guwen::VerticalForm& form : guwen::verticalFormTable()) {
        EXPECT_EQ(names[form.targetCodePoint], form.targetName);
    }
}

}  // namespace
