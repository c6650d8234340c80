/*
 * Converts the whole input in one iconv call into a buffer sized up front, and throws if iconv
 * lacks either encoding or if any byte, including a cut-off sequence at the end, does not convert.
 */
#include <iconv.h>

#include <stdexcept>

#include "testing/gbk_literal.h"

namespace guwen::testing {

std::string convertEncoding(const char* to, const char* from, std::string_view bytes) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv lacks an encoding");
    std::string in(bytes);
    // The room is twice the input plus 16 bytes; if it runs short, iconv fails and the call
    // throws.
    std::string out(in.size() * 2 + 16, '\0');
    char* inPtr = in.data();
    std::size_t inLeft = in.size();
    char* outPtr = out.data();
    std::size_t outLeft = out.size();
    const std::size_t rc = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    if (rc == static_cast<std::size_t>(-1)) throw std::runtime_error("bytes do not convert");
    // outLeft is the room left unused.
    out.resize(out.size() - outLeft);
    return out;
}

}  // namespace guwen::testing
