// The walks of the half-width mapping, the portable one and the vector ones,
// each run directly (whichever the processor would choose) and compared
// with the plain unit-by-unit version: every byte pair at every place
// relative to the vector path's 64-byte blocks, seeded random texts and
// random bytes of every value, and every length of one text.
#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <string_view>

#include "testing/hex_bytes.h"
#include "testing/plain_text.h"
#include "testing/random_text.h"
#include "text/half_width.h"

namespace guwen {
namespace {

using testing::toHex;

struct Walk {
    const char* name;
    std::size_t (*map)(char*, std::size_t);
    bool (*runsHere)();
};

// Failures name the walk, not the bytes of the struct.
void PrintTo(const Walk& walk, std::ostream* os) { *os << walk.name; }

bool always() { return true; }

class HalfWidthWalks : public ::testing::TestWithParam<Walk> {
  protected:
    void SetUp() override {
        if (!GetParam().runsHere()) GTEST_SKIP() << "this processor cannot run the vector walk";
    }

    static std::string mapped(std::string_view text) {
        std::string out(text);
        out.resize(GetParam().map(out.data(), out.size()));
        return out;
    }

    static void expectPlain(std::string_view text) {
        ASSERT_EQ(toHex(mapped(text)), toHex(plain::halfWidth(text))) << toHex(text);
    }
};

// Units that shrink and units that stay, one-byte characters, and
// characters whose trail byte is below 0x80 or is itself A1 or A3.
std::string filler(std::size_t bytes) {
    static const std::string kPattern =
        "\xB0\xD7\xA3\xAC\xA1\xA1\x41\x87\x40\xBA\xA3\xC1\xF7\xA1\xA3\xA3\xA3\x0D\x0A\xA1\xAB"
        "\xA1\xEE\xB0\xA1\xA1\xEF\x20";
    std::string out;
    while (out.size() < bytes) out += kPattern;
    out.resize(bytes);
    return out;
}

// Each pair sits at a place that moves through two blocks and their edges as
// the pairs go by, after a start that opens units at even and odd places.
TEST_P(HalfWidthWalks, EveryPairAtEveryPlace) {
    for (unsigned lead = 0; lead < 256; ++lead) {
        for (unsigned trail = 0; trail < 256; ++trail) {
            const std::size_t place = (lead * 7 + trail) % 140;
            std::string text = filler(place);
            text += static_cast<char>(lead);
            text += static_cast<char>(trail);
            text += filler(20 + (trail % 70));
            ASSERT_NO_FATAL_FAILURE(expectPlain(text));
        }
    }
}

TEST_P(HalfWidthWalks, RandomTexts) {
    testing::RandomText random(13);
    for (int round = 0; round < 3000; ++round) {
        ASSERT_NO_FATAL_FAILURE(expectPlain(random.text(200)));
    }
}

// Bytes of every value, with the leads of the two rows that shrink and the
// trails they take made frequent, so long runs of units that shrink and of
// units that stay both occur.
TEST_P(HalfWidthWalks, RandomBytes) {
    std::mt19937 engine(29);
    std::uniform_int_distribution<int> anyByte(0, 255);
    std::uniform_int_distribution<int> kind(0, 5);
    std::uniform_int_distribution<int> length(0, 400);
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        const int bytes = length(engine);
        for (int i = 0; i < bytes; ++i) {
            const int k = kind(engine);
            const unsigned byte = k == 0   ? 0xA1U
                                  : k == 1 ? 0xA3U
                                  : k == 2 ? 0xA1U + static_cast<unsigned>(anyByte(engine)) % 0x5FU
                                           : static_cast<unsigned>(anyByte(engine));
            text += static_cast<char>(byte);
        }
        ASSERT_NO_FATAL_FAILURE(expectPlain(text));
    }
}

TEST_P(HalfWidthWalks, EveryLengthOfAText) {
    const std::string text = filler(300);
    for (std::size_t n = 0; n <= text.size(); ++n) {
        ASSERT_NO_FATAL_FAILURE(expectPlain(std::string_view(text).substr(0, n)));
        ASSERT_NO_FATAL_FAILURE(expectPlain(std::string_view(text).substr(text.size() - n)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Walks, HalfWidthWalks,
    ::testing::Values(Walk{"portable", half_width::mapPortable, always},
                      Walk{"vector", half_width::mapVector, half_width::hasVectorPath},
                      Walk{"wide_vector", half_width::mapWideVector,
                           half_width::hasWideVectorPath}),
    [](const ::testing::TestParamInfo<Walk>& walk) { return std::string(walk.param.name); });

}  // namespace
}  // namespace guwen
