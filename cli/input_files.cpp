#include "cli/input_files.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "cli/console.h"

namespace guwen::cli {
namespace {

constexpr int kStandardInput = 0;
constexpr std::size_t kChunk = std::size_t{1} << 20;

// Reads until the end or until more than `room` bytes have come; the
// system's read rather than stdio, so a 16 MiB file costs a handful of calls.
std::optional<std::string> readAll(int descriptor, std::uint64_t room, std::string& bytes) {
    // A file says how large it is, so one buffer and one read take it all;
    // a pipe comes in chunks. One byte more shows the end (or more data).
    std::size_t chunk = kChunk;
    struct stat status {};
    if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0 &&
        static_cast<std::uint64_t>(status.st_size) <= room) {
        chunk = static_cast<std::size_t>(status.st_size) + 1;
    }
    for (;;) {
        const std::size_t before = bytes.size();
        bytes.resize(before + chunk);
        const std::int64_t got = readBytes(descriptor, bytes.data() + before, chunk);
        if (got < 0) {
            bytes.resize(before);
            return std::string(std::strerror(errno));
        }
        bytes.resize(before + static_cast<std::size_t>(got));
        if (got == 0 || bytes.size() > room) return std::nullopt;
        // The next read goes into the room the buffer still has (the byte
        // kept for seeing the end, or the rest of a pipe's chunk); it grows
        // only when more comes than that.
        const std::size_t spare = bytes.capacity() - bytes.size();
        chunk = spare > 0 ? spare : kChunk;
    }
}

}  // namespace

ReadResult readInputFiles(const std::vector<std::string>& names, std::uint64_t limit) {
    ReadResult result;
    const std::vector<std::string> all = names.empty() ? std::vector<std::string>{"-"} : names;
    std::uint64_t total = 0;
    for (const std::string& name : all) {
        InputFile file;
        const bool standardInput = name == "-";
        file.name = standardInput ? "standard input" : name;
        const int descriptor = standardInput ? kStandardInput : openForReading(name);
        if (descriptor < 0) {
            result.error = name + ": " + std::strerror(errno);
            return result;
        }
        const auto failure = readAll(descriptor, limit - total, file.bytes);
        if (!standardInput) closeFile(descriptor);
        if (failure) {
            result.error = file.name + ": " + *failure;
            return result;
        }
        total += file.bytes.size();
        result.files.push_back(std::move(file));
        if (total > limit) {
            result.tooLarge = true;
            return result;
        }
    }
    return result;
}

}  // namespace guwen::cli
