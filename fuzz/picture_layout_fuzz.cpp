// The picture plan against the literal one, under limits the input chooses
// (small ones are met often), and the plan's own promises: every glyph's
// cell inside the picture within the margin, its bytes inside the text.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_input.h"
#include "layout/picture_layout.h"
#include "testing/literal_picture.h"

namespace {

// Texts are cut to 64 KiB after repetition, so a large repeat count still gives a bounded input.
constexpr std::size_t kMaxText = std::size_t{64} << 10U;

// Status, size, em and glyph count in one string, so a mismatch prints both plans' summaries side
// by side.
std::string describe(const guwen::PictureLayout& plan) {
    return std::to_string(static_cast<int>(plan.status)) + " " + std::to_string(plan.width) + "x" +
           std::to_string(plan.height) + " em " + std::to_string(plan.em) + " glyphs " +
           std::to_string(plan.glyphs.size());
}

// Glyphs must agree in order, position, baseline and the bytes they draw; a different count fails
// at once.
bool sameGlyphs(const guwen::PictureLayout& a, const guwen::PictureLayout& b) {
    if (a.glyphs.size() != b.glyphs.size()) return false;
    for (std::size_t i = 0; i < a.glyphs.size(); ++i) {
        const guwen::PictureGlyph& x = a.glyphs[i];
        const guwen::PictureGlyph& y = b.glyphs[i];
        if (x.x != y.x || x.baseline != y.baseline || x.offset != y.offset || x.length != y.length)
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace guwen;
    FuzzedDataProvider input(data, size);
    // The range reaches one past kMaxPictureScale, so a scale above the maximum is tried as well
    // as 0.
    const auto scale = input.ConsumeIntegralInRange<std::int32_t>(0, kMaxPictureScale + 1);
    PictureLimits limits;
    // Without this branch the default PictureLimits stay in force; small chosen limits let
    // refusals happen on short texts.
    if (input.ConsumeBool()) {
        limits.maxSide = input.ConsumeIntegralInRange<std::int64_t>(40, 20000);
        limits.maxPixels = input.ConsumeIntegralInRange<std::int64_t>(1000, 70'000'000);
    }
    const std::size_t times = fuzz::repeatCount(input);
    const std::string text = fuzz::repeated(input.ConsumeRemainingBytesAsString(), times, kMaxText);
    const std::string what =
        "layOutPicture of " + fuzz::hex(text) + " at scale " + std::to_string(scale);

    const PictureLayout plan = layOutPicture(text, scale, limits);
    const PictureLayout literal = reference::layOutPicture(text, scale, limits);
    fuzz::expectSame(what, describe(literal), describe(plan));
    fuzz::expectTrue(what + ": the same glyphs", sameGlyphs(plan, literal));

    fuzz::expectTrue(what + ": no text, no picture",
                     text.empty() == (plan.status == PictureStatus::Empty));
    // Only a ready plan has a picture and glyphs to check further.
    if (plan.status != PictureStatus::Ready) return 0;
    fuzz::expectTrue(what + ": within the limits",
                     plan.width <= limits.maxSide && plan.height <= limits.maxSide &&
                         plan.width * plan.height <= limits.maxPixels);
    for (const PictureGlyph& glyph : plan.glyphs) {
        // A two-byte glyph fills a whole em and a one-byte glyph half of it; with em 24 the cell
        // is 24 or 12.
        const std::int64_t cell = glyph.length == 2 ? plan.em : plan.em / 2;
        // One em of margin on every side; rows are measured from the plan's baseline, and the row
        // pitch is the height a row takes below it.
        fuzz::expectTrue(
            what + ": a glyph inside the margin",
            glyph.x >= plan.em && glyph.x + cell <= plan.width - plan.em &&
                glyph.baseline - plan.baseline >= plan.em &&
                glyph.baseline - plan.baseline + plan.rowPitch <= plan.height - plan.em);
        fuzz::expectTrue(
            what + ": a glyph's bytes inside the text",
            glyph.offset + glyph.length <= text.size() && glyph.length >= 1 && glyph.length <= 2);
    }
    return 0;
}
