/*
 * Answers false on every call, so no test expects Wine's differences.
 */
#include "tests/ui/runs_under_wine.h"

bool runsUnderWine() { return false; }
