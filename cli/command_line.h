#pragma once
// The command line of guwen-layout: a subcommand, its options and the input
// files. Parsing only; nothing is read or run here.

#include <cstdint>
#include <string>
#include <vector>

#include "cli/console.h"

namespace guwen::cli {

enum class Layout { Columns, Slant, Decorate, Traditional, Simplified, Lines, Picture };
enum class Encoding { Utf8, Gbk };

struct LayoutRequest {
    Layout layout = Layout::Columns;
    // Empty means standard input; "-" names standard input among files.
    std::vector<std::string> files;
    Encoding inputEncoding = Encoding::Utf8;
    Encoding outputEncoding = Encoding::Utf8;
    // Output lines end as the platform's do: CR LF on Windows, LF elsewhere.
    bool crlf = platformLineBreakIsCrLf();
    bool strict = false;
    // The column layout's options start as the window does: 5 per column,
    // 繁体 and 全角 on, 去除空格 off.
    std::int32_t charsPerColumn = 5;
    bool traditional = true;
    bool removeSpaces = false;
    bool fullWidth = true;
    // Options the window keeps outside its form, off as there. With byLine,
    // charsPerColumn may be kAutoCharsPerColumn ("-n auto").
    bool verticalPunctuation = false;
    bool byLine = false;
    // Options of the command line alone, off unless given: punctuation
    // removed, and blocks of this many columns (kNoBlocks: one block).
    bool removePunctuation = false;
    std::int32_t blockColumns = 0;
    // Reading columns back: every column on one line rather than its own.
    bool join = false;
    // The decoration's separator as UTF-8; "↑" as in the window at start.
    std::string separator = "\xE2\x86\x91";
    // The picture's scale (its em is 32 pixels times this) and the file it
    // goes to; empty means standard output.
    std::int32_t scale = 1;
    std::string outputFile;
};

struct CommandLine {
    enum class Action { Run, Help, Version, UsageError };
    Action action = Action::UsageError;
    LayoutRequest request;
    // What was wrong, for Action::UsageError.
    std::string error;
};

// args without the program's own name.
CommandLine parseCommandLine(const std::vector<std::string>& args);

// The one-line synopsis printed after a usage error.
std::string usageLine();
// The whole --help text; the man page is made from it.
std::string helpText();
std::string versionText();

}  // namespace guwen::cli
