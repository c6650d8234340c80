#pragma once
// Turns the bytes of the input files into the one code page 936 text the
// layouts work on: decoded from UTF-8 (or taken as they are), without the
// final line break of the input. Its line breaks are as they came; the
// layouts that go by lines want them as CR LF (useCrLfBreaks).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/input_files.h"
#include "text/gbk_text.h"

namespace guwen::cli {

struct LostCharacters {
    std::int64_t count = 0;
    // The first one: "U+XXXX at FILE:LINE:COLUMN" or "U+XXXX in the separator".
    std::string first;
};

struct InputText {
    GbkText text;
    LostCharacters lost;
    // Set when a file is not UTF-8: the message names it and the place.
    std::optional<std::string> error;
};

// The files' buffers are converted in place and end up in the text.
InputText prepareInputText(std::vector<InputFile> files, Encoding encoding);

// A UTF-8 text of the command line (the separator) in code page 936; none
// when it is not UTF-8.
std::optional<GbkText> textFromArgument(const std::string& utf8, LostCharacters& lost);

// "\n" not preceded by "\r" becomes "\r\n".
void useCrLfBreaks(GbkText& text);

}  // namespace guwen::cli
