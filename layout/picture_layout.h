#pragma once
// Where every character of a text stands in a picture of it: the text laid
// on the grid of the cell font, every two-byte character one cell (an em
// wide), every one-byte character half a cell, each line one row, with a
// margin of one cell all round. The window, the command line and the web
// page draw their pictures from this one plan, so the three agree on the
// size and on every glyph's place; only the drawing of the glyphs is theirs.

#include <cstdint>
#include <string_view>
#include <vector>

namespace guwen {

// The cell font's vertical metrics in font units. The font is derived at
// build time and copies them from its source (Noto Sans Mono CJK SC); a
// test compares them with the built font.
inline constexpr std::int32_t kCellFontUnitsPerEm = 1000;
inline constexpr std::int32_t kCellFontAscent = 1160;
inline constexpr std::int32_t kCellFontDescent = 288;

// An em of 32 pixels at scale 1 keeps the strokes crisp on a phone's
// screen; the scale multiplies it.
inline constexpr std::int32_t kPictureEmAtScaleOne = 32;
inline constexpr std::int32_t kMaxPictureScale = 8;

// The largest picture any face makes. A layout of a long text is very wide:
// a side of 16,384 pixels is what image viewers, chat programs and the
// browsers' canvases take, and 64 megapixels is 64 MB as Qt draws it (one
// grey byte a pixel) and 256 MB in a browser's canvas, before it is
// compressed. Not every browser's canvas holds that many pixels: Safari on
// iPhone and iPad stops at 16,777,216 (4096 x 4096), so the web page learns
// its browser's limit and refuses a larger picture there itself.
struct PictureLimits {
    std::int64_t maxSide = 16384;
    std::int64_t maxPixels = 64'000'000;
};
inline constexpr PictureLimits kPictureLimits{};

// One character that leaves ink: its cell's left edge and its baseline in
// pixels, and where its bytes are in the text.
struct PictureGlyph {
    std::int32_t x = 0;
    std::int32_t baseline = 0;
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
};

enum class PictureStatus {
    Ready,
    // No text, nothing to draw.
    Empty,
    // Over the limits; width and height say what the picture would need.
    TooLarge,
};

struct PictureLayout {
    PictureStatus status = PictureStatus::Empty;
    std::int64_t width = 0;
    std::int64_t height = 0;
    // A whole cell's width (a half cell is half of it), the distance from
    // one row to the next and from a row's top to its baseline, in pixels.
    std::int32_t em = 0;
    std::int32_t rowPitch = 0;
    std::int32_t baseline = 0;
    // Only when Ready. Spaces, the ideographic space (A1 A1) and control
    // bytes take their room and have no glyph.
    std::vector<PictureGlyph> glyphs;
};

// text is code page 936 bytes, walked as the engine walks them (a byte from
// 0x80 takes the next byte as its partner). A line ends at CR LF, at a lone
// LF or at a lone CR; a line break at the very end starts no row. scale is
// kept within 1 to kMaxPictureScale.
PictureLayout layOutPicture(std::string_view text, std::int32_t scale,
                            const PictureLimits& limits = kPictureLimits);

}  // namespace guwen
