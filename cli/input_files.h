#pragma once
// Reads the program's input: the named files one after another, or standard
// input. Everything is read before anything is laid out, so an unreadable
// file stops the program before it writes a byte.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace guwen::cli {

struct InputFile {
    // As the user named it, or "standard input".
    std::string name;
    std::string bytes;
};

struct ReadResult {
    std::vector<InputFile> files;
    // Set when a file could not be read: the message names it.
    std::optional<std::string> error;
    // Set when the input together is larger than the limit.
    bool tooLarge = false;
};

// names empty reads standard input; "-" among them does too.
ReadResult readInputFiles(const std::vector<std::string>& names, std::uint64_t limit);

}  // namespace guwen::cli
