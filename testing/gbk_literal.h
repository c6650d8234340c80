#pragma once
// Lets tests spell GBK text as readable UTF-8 literals: gbk("白日") gives the
// bytes B0 D7 C8 D5. Converts through the system: the C library's iconv on
// Linux, the code page functions on Windows.

#include <string>
#include <string_view>

namespace guwen::testing {

// Converts bytes between "UTF-8" and "GBK" (iconv's names; on Linux any two
// encodings iconv knows); throws on bytes that do not convert.
std::string convertEncoding(const char* to, const char* from, std::string_view bytes);

inline std::string gbk(std::string_view utf8) { return convertEncoding("GBK", "UTF-8", utf8); }

}  // namespace guwen::testing
