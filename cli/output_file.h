#pragma once
// A file the program writes (picture --output), named as the command line
// named it: on Linux by its bytes, whatever their encoding, as input files
// are opened; on Windows by the wide-character name the command line held.

#include <optional>
#include <string>
#include <string_view>

namespace guwen::cli {

// Writes bytes to the file called name, whole or not at all: a regular file
// appears, or replaces the one there, only once every byte is on disk. A
// device or a pipe (/dev/stdout, a FIFO) is written directly. Gives why it
// failed ("No space left on device"), or nothing when it succeeded.
std::optional<std::string> writeWholeFile(const std::string& name, std::string_view bytes);

}  // namespace guwen::cli
