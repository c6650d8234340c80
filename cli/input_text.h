#pragma once
// Turns the bytes of the input files into the one code page 936 text the
// layouts work on: decoded from UTF-8 (or taken as they are), with CR LF line
// breaks and without the final line break of the input.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/input_files.h"
#include "text/gbk_text.h"

namespace guwen::cli {

// Where a character stands, for messages: file, line and column from 1, the
// column counted in characters.
struct TextPlace {
    std::string file;
    std::int64_t line = 1;
    std::int64_t column = 1;
};

struct LostCharacters {
    std::int64_t count = 0;
    // The first one, as U+XXXX, and where it stands.
    std::string codePoint;
    TextPlace place;
};

struct InputText {
    GbkText text;
    LostCharacters lost;
    // Set when a file is not UTF-8: the message names it and the place.
    std::optional<std::string> error;
};

InputText prepareInputText(const std::vector<InputFile>& files, Encoding encoding);

// A UTF-8 text of the command line (the separator) in code page 936.
GbkText textFromArgument(const std::string& utf8, LostCharacters& lost);

// "\n" not preceded by "\r" becomes "\r\n".
GbkText withCrLfBreaks(std::string_view text);

}  // namespace guwen::cli
