#pragma once
// The program's edge with the operating system, where Windows differs from
// the others: how the command line's text arrives, how files are opened and
// bytes move through the standard streams, and which line break is the
// platform's. One implementation per platform, chosen by the build.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace guwen::cli {

// The arguments after the program's own name, as UTF-8, whatever their
// characters (on Windows the ANSI code page cannot hold 文本.txt).
std::vector<std::string> commandLineArguments(int argc, char* argv[]);

// Standard input, output and error carry bytes exactly: nothing adds or
// eats a CR, and no byte ends the input early.
void useBinaryStandardStreams();

// Opens a file named in UTF-8 to read its bytes as they are; -1 with errno
// set when it cannot be opened.
int openForReading(const std::string& name);

void closeFile(int descriptor);

// Writes all of bytes to an open file descriptor, in as many calls as it
// takes; false with errno set on failure.
bool writeAllTo(int descriptor, std::string_view bytes);

// Reads up to count bytes; 0 at the end, -1 with errno set on failure.
std::int64_t readBytes(int descriptor, char* into, std::size_t count);

// Writes all of the bytes to standard output; false with errno set on
// failure. Text meant for a person (utf8Text) is shown as characters when
// the output is a console rather than a pipe or a file.
bool writeStandardOutput(std::string_view bytes, bool utf8Text);

// Writes UTF-8 messages to standard error, readable on a console too.
void writeStandardError(std::string_view utf8);

// Whether a line ends with CR LF on this platform (LF alone elsewhere).
bool platformLineBreakIsCrLf();

// Whether standard output is a terminal (a console on Windows), where
// binary output would only garble the screen.
bool standardOutputIsTerminal();

// How a program run by runSiblingProgram ended.
struct SiblingProgramEnd {
    // Its exit status; nothing when it could not be started. On Windows a
    // crash ends a program with the system's code for it (0xC0000005 for an
    // access violation), passed on as it is.
    std::optional<std::uint32_t> status;
    // Why it could not be started, or which crash ended it ("access
    // violation"), in words; empty when it ended by itself.
    std::string reason;
};

// Runs the program name (without ".exe") from this program's own folder
// with args, on the same standard streams. Where the system can, the
// program takes this one's place and the call returns only when it could
// not be started.
SiblingProgramEnd runSiblingProgram(const std::string& name, const std::vector<std::string>& args);

}  // namespace guwen::cli
