#pragma once
// The line break guwen-layout writes by default: the platform's own.

#include <string>

std::string platformLineBreak();
