// guwen-layout: the window's layouts as a command-line filter.

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "cli/console.h"
#include "cli/layout_program.h"

int main(int argc, char* argv[]) {
    guwen::cli::useBinaryStandardStreams();
    const std::vector<std::string> args = guwen::cli::commandLineArguments(argc, argv);
    const guwen::cli::ProgramOutcome outcome = guwen::cli::runLayoutProgram(args);
    if (!guwen::cli::writeStandardOutput(outcome.output, outcome.outputIsUtf8)) {
        const std::string message =
            std::string("guwen-layout: standard output: ") + std::strerror(errno) + "\n";
        guwen::cli::writeStandardError(outcome.messages + message);
        return guwen::cli::kExitUsage;
    }
    guwen::cli::writeStandardError(outcome.messages);
    return outcome.status;
}
