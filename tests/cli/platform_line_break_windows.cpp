/*
 * Gives the Windows line break, CR LF, as guwen-layout's default.
 */
#include "tests/cli/platform_line_break.h"

std::string platformLineBreak() { return "\r\n"; }
