#include "layout/picture_layout.h"

#include <algorithm>

#include "text/gbk_text.h"

namespace guwen {
namespace {

constexpr std::int32_t roundedShare(std::int32_t em, std::int32_t units) {
    return (em * units + kCellFontUnitsPerEm / 2) / kCellFontUnitsPerEm;
}

// Calls unit(offset, length) for every character and lineEnd() after every
// line, the last line included; a break at the very end ends the last line
// and starts no other.
template <typename Unit, typename LineEnd>
void walkLines(std::string_view text, Unit&& unit, LineEnd&& lineEnd) {
    const std::size_t size = text.size();
    std::size_t at = 0;
    // A CR that is the partner of a lead byte ends no line, at the end too.
    bool brokenAtEnd = false;
    while (at < size) {
        const char byte = text[at];
        brokenAtEnd = byte == kCr || byte == kLf;
        if (brokenAtEnd) {
            const bool crlf = byte == kCr && at + 1 < size && text[at + 1] == kLf;
            at += crlf ? 2 : 1;
            lineEnd();
            continue;
        }
        const std::size_t length = isLeadByte(byte) && at + 1 < size ? 2 : 1;
        unit(at, length);
        at += length;
    }
    if (!brokenAtEnd) lineEnd();
}

bool leavesInk(std::string_view unit) {
    if (unit.size() == 2) return unit != "\xA1\xA1";
    const auto byte = static_cast<unsigned char>(unit[0]);
    return byte > 0x20 && byte != 0x7F;
}

}  // namespace

PictureLayout layOutPicture(std::string_view text, std::int32_t scale,
                            const PictureLimits& limits) {
    PictureLayout layout;
    layout.em = kPictureEmAtScaleOne * std::clamp(scale, 1, kMaxPictureScale);
    layout.rowPitch = roundedShare(layout.em, kCellFontAscent + kCellFontDescent);
    layout.baseline = roundedShare(layout.em, kCellFontAscent);
    if (text.empty()) return layout;

    // Half cells of the widest line, and the rows.
    const std::int64_t halfCell = layout.em / 2;
    std::int64_t rows = 0;
    std::int64_t widest = 0;
    std::int64_t halves = 0;
    walkLines(
        text, [&](std::size_t, std::size_t length) { halves += static_cast<std::int64_t>(length); },
        [&] {
            widest = std::max(widest, halves);
            halves = 0;
            ++rows;
        });
    const std::int64_t margins = std::int64_t{2} * layout.em;
    layout.width = margins + widest * halfCell;
    layout.height = margins + rows * layout.rowPitch;
    if (layout.width > limits.maxSide || layout.height > limits.maxSide ||
        layout.width * layout.height > limits.maxPixels) {
        layout.status = PictureStatus::TooLarge;
        return layout;
    }

    // Within the limits every coordinate fits in 32 bits, and so does every
    // offset, since each byte takes at least a half cell of a bounded width.
    layout.status = PictureStatus::Ready;
    std::int32_t x = layout.em;
    std::int32_t baseline = layout.em + layout.baseline;
    walkLines(
        text,
        [&](std::size_t offset, std::size_t length) {
            if (leavesInk(text.substr(offset, length))) {
                layout.glyphs.push_back({x, baseline, static_cast<std::uint32_t>(offset),
                                         static_cast<std::uint32_t>(length)});
            }
            x += static_cast<std::int32_t>(length * static_cast<std::size_t>(halfCell));
        },
        [&] {
            x = layout.em;
            baseline += layout.rowPitch;
        });
    return layout;
}

}  // namespace guwen
