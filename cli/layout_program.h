#pragma once
// The whole program as one function from the command line (and the input
// it names) to what goes to standard output and standard error and the exit
// status. Output is built completely before any of it is written, so an
// error never leaves half a result behind.

#include <string>
#include <vector>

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
};

// args without the program's own name.
ProgramOutcome runLayoutProgram(const std::vector<std::string>& args);

}  // namespace guwen::cli
