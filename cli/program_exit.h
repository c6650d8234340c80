#pragma once
// The end of every run: the outcome's output and messages to the standard
// streams, and the exit status to return.

#include "cli/layout_program.h"

namespace guwen::cli {

// Writes outcome.output to standard output (outcome.outputFile is the
// caller's to write first) and the messages to standard error. A failed
// write to standard output is reported and ends with a usage status.
int finishProgram(const ProgramOutcome& outcome);

}  // namespace guwen::cli
