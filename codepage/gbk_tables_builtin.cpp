// The lookup tables as read from Qt's (ICU's) converter at build time
// (tools/gen_gbk_tables.cpp): constant data, ready before the first call.
#include <algorithm>
#include <array>
#include <string>

#include "codepage/gbk_tables.h"

namespace guwen::codepage {
namespace {

// kGbkTables, kUtf8Tables and kDroppedSupplementary.
#include "gbk_tables_data.inc"

}  // namespace

const GbkTables* gbkTables() { return &kGbkTables; }

const std::string& encodeSupplementary(char32_t codePoint) {
    static const std::string question = "?";
    static const std::string nothing;
    const auto* const run =
        std::lower_bound(kDroppedSupplementary.begin(), kDroppedSupplementary.end(), codePoint,
                         [](const SupplementaryRun& r, char32_t c) { return r.last < c; });
    const bool dropped = run != kDroppedSupplementary.end() && run->first <= codePoint;
    return dropped ? nothing : question;
}

const Utf8Tables* utf8Tables() { return &kUtf8Tables; }

}  // namespace guwen::codepage
