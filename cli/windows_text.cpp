/*
 * Converts between UTF-8 and UTF-16 with the usual pair of calls, one to measure and one to fill,
 * and turns an error code into the system's message text.
 */
#include "cli/windows_text.h"

#include <cstdio>

namespace guwen::cli {

std::wstring wideFromUtf8(std::string_view utf8) {
    std::wstring wide;
    if (utf8.empty()) return wide;
    const int length = static_cast<int>(utf8.size());
    // With a null buffer the call returns only the size needed; zero or less means it failed, and
    // the result stays empty.
    const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0);
    if (size <= 0) return wide;
    wide.resize(static_cast<std::size_t>(size));
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, wide.data(), size);
    return wide;
}

std::string utf8FromWide(std::wstring_view wide) {
    std::string utf8;
    if (wide.empty()) return utf8;
    const int length = static_cast<int>(wide.size());
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
    if (size <= 0) return utf8;
    utf8.resize(static_cast<std::size_t>(size));
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, utf8.data(), size, nullptr, nullptr);
    return utf8;
}

std::string systemErrorText(DWORD error) {
    wchar_t* words = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0,
        // With FORMAT_MESSAGE_ALLOCATE_BUFFER the buffer argument receives
        // the address of the buffer Windows allocates.
        reinterpret_cast<LPWSTR>(&words),  // NOLINT(cppcoreguidelines-pro-type-reinterpret-cast)
        0, nullptr);
    std::wstring text = length > 0 && words != nullptr ? std::wstring(words, length) : L"";
    if (words != nullptr) LocalFree(words);
    // Trailing line breaks, spaces and full stops are cut, so a message ending in ".\r\n" reads
    // well after a file name and colon.
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' ' ||
                             text.back() == L'.'))
        text.pop_back();
    if (!text.empty()) return utf8FromWide(text);
    char code[16];
    // With no system text, error 5 becomes "error 5", in decimal.
    std::snprintf(code, sizeof code, "error %lu", static_cast<unsigned long>(error));
    return code;
}

}  // namespace guwen::cli
