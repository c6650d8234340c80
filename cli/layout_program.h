#pragma once
// The whole program as one function from the command line (and the input
// it names) to what goes to standard output and standard error and the exit
// status. Output is built completely before any of it is written, so an
// error never leaves half a result behind.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "layout/picture_layout.h"

namespace guwen::cli {

inline constexpr int kExitResult = 0;
inline constexpr int kExitNoResult = 1;
inline constexpr int kExitUsage = 2;

struct ProgramOutcome {
    int status = kExitResult;
    std::string output;
    // False when the output is code page 936 bytes (--output-encoding gbk).
    bool outputIsUtf8 = true;
    // Lines for standard error, each ending in "\n".
    std::string messages;
    // Where the output goes instead of standard output (picture --output).
    std::string outputFile;
};

// What a program that draws pictures brings: the drawing, which needs a
// font and an image library, and whether a picture would land on a screen.
struct PictureMaking {
    // A planned picture of the text as PNG bytes; nothing when it cannot be
    // drawn. Without it the program refuses pictures.
    std::function<std::optional<std::string>(const PictureLayout&, std::string_view)> draw;
    bool standardOutputIsTerminal = false;
};

// args without the program's own name.
ProgramOutcome runLayoutProgram(const std::vector<std::string>& args,
                                const PictureMaking& pictures = {});

}  // namespace guwen::cli
