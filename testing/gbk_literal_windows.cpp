/*
 * Converts by way of UTF-16: the source code page's bytes become wide characters, which are then
 * written in the target code page. Only the names GBK and UTF-8 are known.
 */
#include <windows.h>

#include <cstring>
#include <stdexcept>
#include <string>

#include "testing/gbk_literal.h"

namespace guwen::testing {
namespace {

UINT codePageOf(const char* name) {
    if (std::strcmp(name, "GBK") == 0) return 936;
    if (std::strcmp(name, "UTF-8") == 0) return CP_UTF8;
    throw std::runtime_error("no code page for this encoding");
}

}  // namespace

std::string convertEncoding(const char* to, const char* from, std::string_view bytes) {
    // An empty input returns at once, since a zero count from the conversion functions reads as a
    // failure.
    if (bytes.empty()) return {};
    const UINT fromPage = codePageOf(from);
    const UINT toPage = codePageOf(to);
    const int inLength = static_cast<int>(bytes.size());
    // Each input byte gives at most one UTF-16 unit, so this many units always suffice.
    std::wstring wide(bytes.size(), L'\0');
    const int units = MultiByteToWideChar(fromPage, MB_ERR_INVALID_CHARS, bytes.data(), inLength,
                                          wide.data(), static_cast<int>(wide.size()));
    if (units <= 0) throw std::runtime_error("bytes do not convert");
    // No UTF-16 unit takes more than four bytes in either target.
    std::string out(static_cast<std::size_t>(units) * 4, '\0');
    BOOL usedDefault = FALSE;
    // Windows refuses the substitution flag for UTF-8; a valid UTF-16 text
    // always has a UTF-8 form.
    BOOL* substituted = toPage == CP_UTF8 ? nullptr : &usedDefault;
    const DWORD flags = toPage == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS;
    const int written = WideCharToMultiByte(toPage, flags, wide.data(), units, out.data(),
                                            static_cast<int>(out.size()), nullptr, substituted);
    // usedDefault is set when a character had no form in the target and was replaced.
    if (written <= 0 || usedDefault) throw std::runtime_error("bytes do not convert");
    out.resize(static_cast<std::size_t>(written));
    return out;
}

}  // namespace guwen::testing
