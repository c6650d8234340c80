// toTraditional and toSimplified against plain walks over their tables: the
// same length, every character in its place, and a text already mapped
// stays as it is.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_check.h"
#include "testing/plain_text.h"
#include "text/simplified.h"
#include "text/traditional.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace guwen;
    const std::string_view text = fuzz::bytesOf(data, size);
    const GbkText mapped = toTraditional(text);
    fuzz::expectSame("toTraditional", plain::traditional(text), mapped);
    fuzz::expectTrue("toTraditional keeps the length", mapped.size() == text.size());
    fuzz::expectSame("toTraditional of its own result", mapped, toTraditional(mapped));
    const GbkText simplified = toSimplified(text);
    fuzz::expectSame("toSimplified", plain::simplified(text), simplified);
    fuzz::expectTrue("toSimplified keeps the length", simplified.size() == text.size());
    fuzz::expectSame("toSimplified of its own result", simplified, toSimplified(simplified));
    return 0;
}
