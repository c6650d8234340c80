#pragma once
// Seeded random GBK-ish texts built from the bytes that steer the layouts:
// line breaks and their halves, both kinds of space, TAB, full-width forms,
// the stars, lead bytes 0x80 and 0xFF, characters the traditional table maps,
// brackets and quotation marks that have vertical forms, and plain Chinese
// characters.

#include <array>
#include <random>
#include <string>

namespace guwen::testing {

class RandomText {
  public:
    explicit RandomText(std::uint32_t seed) : engine_(seed) {}

    std::string text(int maxPieces) {
        std::string out;
        const int pieces = uniform(0, maxPieces);
        for (int i = 0; i < pieces; ++i) out += piece();
        return out;
    }

    // The same pieces, and now and then a punctuation mark, one- or
    // two-byte, or a symbol that is not one (※ ↑ ¤ ～ $).
    std::string textWithPunctuation(int maxPieces) {
        static const std::array<std::string, 12> kMarks = {
            ",",        "!",        "\\",       "\xA3\xAC", "\xA1\xA3", "\xA1\xA2",
            "\xA1\xAD", "\xA8\x94", "\xA1\xF9", "\xA1\xFC", "\xA1\xE8", "$"};
        std::string out;
        const int pieces = uniform(0, maxPieces);
        for (int i = 0; i < pieces; ++i) {
            out += uniform(0, 3) == 0 ? kMarks.at(static_cast<std::size_t>(
                                            uniform(0, static_cast<int>(kMarks.size()) - 1)))
                                      : piece();
        }
        return out;
    }

    int uniform(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(engine_);
    }

  private:
    std::string piece() {
        static const std::array<std::string, 27> kPieces = {
            "\r",       "\n",       "\r\n",     " ",        "\t",       "a",        "~",
            "\xA1\xA1", "\xA1\xEF", "\xA1\xAB", "\xB0\xD7", "\xC8\xD5", "\xBC\xF2", "\xB9\xFA",
            "\x80",     "\xFF",     "\xB0",     "\xA1\xB0", "\xA3\xC1", "\x87\xF8", "\xD3\xE0",
            "\x81\x8F", "(",        "\xA1\xB8", "\xA1\xB7", "\xA1\xAA", "\xA8\x45"};
        const int pick = uniform(0, static_cast<int>(kPieces.size()));
        if (pick == static_cast<int>(kPieces.size())) {
            // Any full-width form, edges included.
            return std::string{'\xA3', static_cast<char>(uniform(0xA0, 0xFF))};
        }
        return kPieces.at(static_cast<std::size_t>(pick));
    }

    std::mt19937 engine_;
};

}  // namespace guwen::testing
