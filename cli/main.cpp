// guwen-layout: the window's layouts as a command-line filter.

#include <cstdio>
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
    const guwen::cli::SiblingProgramEnd end = guwen::cli::runSiblingProgram("guwen-picture", args);
    if (!end.status) {
        guwen::cli::writeStandardError(
            "guwen-layout: picture: cannot start guwen-picture: " + end.reason + "\n");
        return guwen::cli::kExitUsage;
    }
    if (!end.reason.empty()) {
        char code[16];
        std::snprintf(code, sizeof code, "0x%08X", static_cast<unsigned>(*end.status));
        guwen::cli::writeStandardError(
            "guwen-layout: picture: guwen-picture crashed: " + end.reason + " (" + code + ")\n");
    }
    // The status as it came, a crash's code too: the system takes it back
    // from the int bit for bit.
    return static_cast<int>(*end.status);
}

}  // namespace

int main(int argc, char* argv[]) {
    guwen::cli::useBinaryStandardStreams();
    const std::vector<std::string> args = guwen::cli::commandLineArguments(argc, argv);
    if (!args.empty() && args.front() == "picture") return runPictureProgram(args);
    return guwen::cli::finishProgram(guwen::cli::runLayoutProgram(args));
}
