// guwen-layout: the window's layouts as a command-line filter.

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "cli/layout_program.h"

namespace {

bool writeAll(int descriptor, std::string_view bytes) {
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

}  // namespace

int main(int argc, char* argv[]) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const guwen::cli::ProgramOutcome outcome = guwen::cli::runLayoutProgram(args);
    if (!writeAll(STDOUT_FILENO, outcome.output)) {
        const std::string message =
            std::string("guwen-layout: standard output: ") + std::strerror(errno) + "\n";
        writeAll(STDERR_FILENO, outcome.messages + message);
        return guwen::cli::kExitUsage;
    }
    writeAll(STDERR_FILENO, outcome.messages);
    return outcome.status;
}
