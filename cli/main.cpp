// guwen-layout: the window's layouts as a command-line filter.

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "cli/console.h"
#include "cli/layout_program.h"
#include "cli/program_exit.h"

namespace {

// Pictures need a font and an image library, which the text layouts do
// without: guwen-picture, beside this program, draws them, so that this one
// starts without Qt. The command line is handed over as it came.
int runPictureProgram(const std::vector<std::string>& args) {
    const int status = guwen::cli::runSiblingProgram("guwen-picture", args);
    if (status >= 0) return status;
    guwen::cli::writeStandardError(
        std::string("guwen-layout: picture: cannot start guwen-picture: ") + std::strerror(errno) +
        "\n");
    return guwen::cli::kExitUsage;
}

}  // namespace

int main(int argc, char* argv[]) {
    guwen::cli::useBinaryStandardStreams();
    const std::vector<std::string> args = guwen::cli::commandLineArguments(argc, argv);
    if (!args.empty() && args.front() == "picture") return runPictureProgram(args);
    return guwen::cli::finishProgram(guwen::cli::runLayoutProgram(args));
}
