/*
 * Writes the output first and the messages after, so that a failed write to standard output can
 * add its own line to the messages before they go out.
 */
#include "cli/program_exit.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "cli/console.h"

namespace guwen::cli {

int finishProgram(const ProgramOutcome& outcome) {
    if (!writeStandardOutput(outcome.output, outcome.outputIsUtf8)) {
        const std::string message =
            std::string("guwen-layout: standard output: ") + std::strerror(errno) + "\n";
        writeStandardError(outcome.messages + message);
        return kExitUsage;
    }
    writeStandardError(outcome.messages);
    return outcome.status;
}

}  // namespace guwen::cli
