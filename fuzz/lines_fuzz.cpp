// readColumnsAsLines against the literal reference where the text is short,
// and on every text: a result only within the size limit, and the joined
// result the lines run on.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_input.h"
#include "layout/column_reading.h"
#include "layout/result_limit.h"
#include "testing/literal_layouts.h"

namespace {

constexpr std::size_t kMaxText = std::size_t{64} << 10U;
constexpr std::size_t kReferenceText = 2048;

// The lines run on: every CR LF dropped, one at the end.
std::string runOn(const std::string& lines) {
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] == '\r' && i + 1 < lines.size() && lines[i + 1] == '\n') {
            ++i;
            continue;
        }
        out += lines[i];
    }
    return out + "\r\n";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace guwen;
    FuzzedDataProvider input(data, size);
    const std::size_t times = fuzz::repeatCount(input);
    const std::string text = fuzz::repeated(input.ConsumeRemainingBytesAsString(), times, kMaxText);
    const std::string what = "readColumnsAsLines text " + fuzz::hex(text);
    const std::optional<GbkText> lines = readColumnsAsLines(text, false);
    const std::optional<GbkText> joined = readColumnsAsLines(text, true);
    if (text.size() <= kReferenceText) {
        fuzz::expectSameResult(what, reference::readColumnsAsLines(text, false), lines);
        fuzz::expectSameResult(what + " join", reference::readColumnsAsLines(text, true), joined);
    }
    if (lines) {
        fuzz::expectTrue(what + " within the limit", lines->size() <= kMaxResultBytes);
        // Lines never hold a CR LF of their own: the cells that could make
        // one are pairs of a row, and no row holds a CR or LF.
        fuzz::expectSameResult(what + " joined", runOn(*lines), joined);
    }
    return 0;
}
