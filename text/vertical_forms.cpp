#include "text/vertical_forms.h"

#include <bit>

#include "text/byte_blocks.h"
#include "text/traditional.h"

namespace guwen {
namespace {

// Brackets turn to their vertical forms; the dash, the low line and the
// two-dot leader to theirs. Quotation marks take the corner brackets that
// stand for them in vertical text: the double ones 『 』, the single ones
// 「 」.
constexpr VerticalForm kForms[] = {
    {U'（', 0xA3A8, U'︵', 0xA6E0, "PRESENTATION FORM FOR VERTICAL LEFT PARENTHESIS"},
    {U'）', 0xA3A9, U'︶', 0xA6E1, "PRESENTATION FORM FOR VERTICAL RIGHT PARENTHESIS"},
    {U'｛', 0xA3FB, U'︷', 0xA6F0, "PRESENTATION FORM FOR VERTICAL LEFT CURLY BRACKET"},
    {U'｝', 0xA3FD, U'︸', 0xA6F1, "PRESENTATION FORM FOR VERTICAL RIGHT CURLY BRACKET"},
    {U'〔', 0xA1B2, U'︹', 0xA6E2, "PRESENTATION FORM FOR VERTICAL LEFT TORTOISE SHELL BRACKET"},
    {U'〕', 0xA1B3, U'︺', 0xA6E3, "PRESENTATION FORM FOR VERTICAL RIGHT TORTOISE SHELL BRACKET"},
    {U'【', 0xA1BE, U'︻', 0xA6EE, "PRESENTATION FORM FOR VERTICAL LEFT BLACK LENTICULAR BRACKET"},
    {U'】', 0xA1BF, U'︼', 0xA6EF, "PRESENTATION FORM FOR VERTICAL RIGHT BLACK LENTICULAR BRACKET"},
    {U'《', 0xA1B6, U'︽', 0xA6E6, "PRESENTATION FORM FOR VERTICAL LEFT DOUBLE ANGLE BRACKET"},
    {U'》', 0xA1B7, U'︾', 0xA6E7, "PRESENTATION FORM FOR VERTICAL RIGHT DOUBLE ANGLE BRACKET"},
    {U'〈', 0xA1B4, U'︿', 0xA6E4, "PRESENTATION FORM FOR VERTICAL LEFT ANGLE BRACKET"},
    {U'〉', 0xA1B5, U'﹀', 0xA6E5, "PRESENTATION FORM FOR VERTICAL RIGHT ANGLE BRACKET"},
    {U'「', 0xA1B8, U'﹁', 0xA6E8, "PRESENTATION FORM FOR VERTICAL LEFT CORNER BRACKET"},
    {U'」', 0xA1B9, U'﹂', 0xA6E9, "PRESENTATION FORM FOR VERTICAL RIGHT CORNER BRACKET"},
    {U'『', 0xA1BA, U'﹃', 0xA6EA, "PRESENTATION FORM FOR VERTICAL LEFT WHITE CORNER BRACKET"},
    {U'』', 0xA1BB, U'﹄', 0xA6EB, "PRESENTATION FORM FOR VERTICAL RIGHT WHITE CORNER BRACKET"},
    {U'“', 0xA1B0, U'﹃', 0xA6EA, "PRESENTATION FORM FOR VERTICAL LEFT WHITE CORNER BRACKET"},
    {U'”', 0xA1B1, U'﹄', 0xA6EB, "PRESENTATION FORM FOR VERTICAL RIGHT WHITE CORNER BRACKET"},
    {U'‘', 0xA1AE, U'﹁', 0xA6E8, "PRESENTATION FORM FOR VERTICAL LEFT CORNER BRACKET"},
    {U'’', 0xA1AF, U'﹂', 0xA6E9, "PRESENTATION FORM FOR VERTICAL RIGHT CORNER BRACKET"},
    {U'—', 0xA1AA, U'︱', 0xA6F2, "PRESENTATION FORM FOR VERTICAL EM DASH"},
    {U'＿', 0xA3DF, U'︳', 0xA6F4, "PRESENTATION FORM FOR VERTICAL LOW LINE"},
    {U'‥', 0xA845, U'︰', 0xA955, "PRESENTATION FORM FOR VERTICAL TWO DOT LEADER"},
};

constexpr std::uint16_t inMemoryOrder(unsigned first, unsigned second) {
    if constexpr (std::endian::native == std::endian::little) {
        return static_cast<std::uint16_t>(first | second << 8U);
    } else {
        return static_cast<std::uint16_t>(first << 8U | second);
    }
}

constexpr std::uint16_t inMemoryOrder(std::uint16_t code) {
    return inMemoryOrder(code >> 8U, code & 0xFFU);
}

// Built at run time rather than at compile time: the table is a few dozen
// rows, and 128 KiB of static data would be carried by every program that
// links the engine, the web page's download among them.
PairLookup buildVerticalLookup() {
    PairLookup lookup{};
    for (unsigned key = 0; key < lookup.size(); ++key)
        lookup.at(key) = static_cast<std::uint16_t>(key);
    for (const VerticalForm& form : kForms)
        lookup.at(inMemoryOrder(form.source)) = inMemoryOrder(form.target);
    return lookup;
}

}  // namespace

std::span<const VerticalForm> verticalFormTable() { return kForms; }

const PairLookup& verticalPairLookup() {
    static const PairLookup lookup = buildVerticalLookup();
    return lookup;
}

const PairLookup& traditionalVerticalPairLookup() {
    static const PairLookup lookup = [] {
        const PairLookup& vertical = verticalPairLookup();
        PairLookup both{};
        for (std::size_t key = 0; key < both.size(); ++key) {
            both.at(key) = vertical.at(traditionalPair(static_cast<std::uint16_t>(key)));
        }
        return both;
    }();
    return lookup;
}

GbkText toVerticalForms(std::string_view text) {
    GbkText out(text);
    const PairLookup& lookup = verticalPairLookup();
    char* p = out.data();
    const std::size_t n = out.size();
    std::size_t i = 0;
    while (i < n) {
        if (!isLeadByte(p[i])) {
            ++i;
            continue;
        }
        if (i + 1 == n) break;  // a lone lead byte at the end stays
        blocks::store2(p + i, lookup[blocks::load2(p + i)]);
        i += 2;
    }
    return out;
}

}  // namespace guwen
