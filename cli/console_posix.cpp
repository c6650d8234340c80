#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

#include "cli/console.h"

namespace guwen::cli {

// Arguments arrive as the bytes the shell passed; in a UTF-8 locale they are
// UTF-8, and otherwise the checks further on say so.
std::vector<std::string> commandLineArguments(int argc, char* argv[]) {
    return {argv + 1, argv + argc};
}

// The standard streams carry bytes as they are here.
void useBinaryStandardStreams() {}

int openForReading(const std::string& name) { return ::open(name.c_str(), O_RDONLY | O_CLOEXEC); }

bool writeAllTo(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

void closeFile(int descriptor) { ::close(descriptor); }

std::int64_t readBytes(int descriptor, char* into, std::size_t count) {
    for (;;) {
        const ssize_t got = ::read(descriptor, into, count);
        if (got >= 0 || errno != EINTR) return got;
    }
}

bool writeStandardOutput(std::string_view bytes, bool /*utf8Text*/) {
    return writeAllTo(STDOUT_FILENO, bytes);
}

void writeStandardError(std::string_view utf8) { writeAllTo(STDERR_FILENO, utf8); }

bool platformLineBreakIsCrLf() { return false; }

bool standardOutputIsTerminal() { return ::isatty(STDOUT_FILENO) == 1; }

SiblingProgramEnd runSiblingProgram(const std::string& name, const std::vector<std::string>& args) {
    // The link's length is not known beforehand; a longer buffer is tried
    // until the whole path fits.
    std::string self(PATH_MAX, '\0');
    for (;;) {
        const ssize_t length = ::readlink("/proc/self/exe", self.data(), self.size());
        if (length < 0) return {std::nullopt, std::strerror(errno)};
        if (static_cast<std::size_t>(length) < self.size()) {
            self.resize(static_cast<std::size_t>(length));
            break;
        }
        self.resize(self.size() * 2);
    }
    const std::string path = self.substr(0, self.rfind('/') + 1) + name;

    std::vector<std::string> words{name};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    ::execv(path.c_str(), argv.data());
    return {std::nullopt, std::strerror(errno)};
}

}  // namespace guwen::cli
