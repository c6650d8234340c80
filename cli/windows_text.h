#pragma once
// Text at Windows' edge: the program's UTF-8 to and from the UTF-16 that
// Windows' wide functions take, and Windows' own words for an error.
#include <windows.h>

#include <string>
#include <string_view>

namespace guwen::cli {

std::wstring wideFromUtf8(std::string_view utf8);
std::string utf8FromWide(std::wstring_view wide);

// The system's message for an error code of GetLastError(), in the
// system's language, without the trailing line break; the code in hex when
// the system has no words for it.
std::string systemErrorText(DWORD error);

}  // namespace guwen::cli
