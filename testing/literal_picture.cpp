/*
 * Lays text out as a picture plan the slow, literal way: linesOf cuts the text into lines of one-
 * and two-byte characters that keep their byte offsets, and layOutPicture sizes the picture from
 * its widest line and line count, checks it against the limits, then walks the lines again to
 * place a glyph for each character that is not blank.
 */
#include "testing/literal_picture.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace guwen::reference {
namespace {

struct Character {
    std::size_t offset;
    std::string bytes;
};

using Line = std::vector<Character>;

// A byte from 0x80 takes the next byte with it, whatever it is; a line ends
// at CR LF, at LF or at CR, and a break at the very end starts no line.
std::vector<Line> linesOf(std::string_view text) {
    std::vector<Line> lines(1);
    bool lastWasBreak = false;
    std::size_t at = 0;
    while (at < text.size()) {
        lastWasBreak = true;
        if (text.substr(at, 2) == "\r\n") {
            lines.emplace_back();
            at += 2;
        } else if (text[at] == '\r' || text[at] == '\n') {
            lines.emplace_back();
            at += 1;
        } else {
            lastWasBreak = false;
            const std::size_t length =
                (static_cast<unsigned char>(text[at]) >= 0x80 && at + 1 < text.size()) ? 2 : 1;
            lines.back().push_back({at, std::string(text.substr(at, length))});
            at += length;
        }
    }
    if (lastWasBreak) lines.pop_back();
    return lines;
}

// Blank characters take room but get no glyph: the full-width and ASCII spaces, and single control
// bytes or DEL such as TAB.
bool blank(const std::string& bytes) {
    if (bytes == "\xA1\xA1" || bytes == " ") return true;
    return bytes.size() == 1 && (static_cast<unsigned char>(bytes[0]) < 0x20 || bytes[0] == 0x7F);
}

}  // namespace

PictureLayout layOutPicture(std::string_view text, std::int32_t scale,
                            const PictureLimits& limits) {
    PictureLayout layout;
    const std::int32_t em = 32 * std::clamp(scale, 1, kMaxPictureScale);
    const double pixelsPerUnit = em / 1000.0;
    layout.em = em;
    // Only the scale sets these, so an empty text still gets them; at scale 1, em is 32, rowPitch
    // is lround(46.336) = 46 and baseline is lround(37.12) = 37.
    layout.rowPitch = static_cast<std::int32_t>(std::lround(pixelsPerUnit * (1160 + 288)));
    layout.baseline = static_cast<std::int32_t>(std::lround(pixelsPerUnit * 1160));
    if (text.empty()) return layout;

    const std::vector<Line> lines = linesOf(text);
    std::int64_t widest = 0;
    for (const Line& line : lines) {
        std::int64_t width = 0;
        for (const Character& character : line)
            width += static_cast<std::int64_t>(character.bytes.size()) * em / 2;
        widest = std::max(widest, width);
    }
    // A one-byte character advances half an em and a two-byte one a whole em, with an em of margin
    // on each side: "春a" at scale 1 gives width 32 + 48 + 32 = 112 and height 32 + 46 + 32 = 110.
    layout.width = em + widest + em;
    layout.height = em + static_cast<std::int64_t>(lines.size()) * layout.rowPitch + em;
    if (layout.width > limits.maxSide || layout.height > limits.maxSide ||
        layout.width * layout.height > limits.maxPixels) {
        // A picture over any limit comes back with its size but no glyphs.
        layout.status = PictureStatus::TooLarge;
        return layout;
    }
    layout.status = PictureStatus::Ready;
    for (std::size_t row = 0; row < lines.size(); ++row) {
        std::int32_t x = em;
        for (const Character& character : lines[row]) {
            if (!blank(character.bytes)) {
                // The glyph sits on its row's baseline: row 1 at scale 1 has y = 32 + 46 + 37 =
                // 115.
                layout.glyphs.push_back(
                    {x, em + static_cast<std::int32_t>(row) * layout.rowPitch + layout.baseline,
                     static_cast<std::uint32_t>(character.offset),
                     static_cast<std::uint32_t>(character.bytes.size())});
            }
            // Blanks advance x too, so the characters after them keep their places.
            x += static_cast<std::int32_t>(character.bytes.size()) * em / 2;
        }
    }
    return layout;
}

}  // namespace guwen::reference
