#pragma once
// Reads the lookup tables of gbk_tables.h out of the system's converter
// (gbk_converter.h), all characters in a few whole-text calls. Linux does it
// once at build time and builds the answers into the program; Windows does
// it at the first conversion, from its own converter.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "codepage/gbk_tables.h"

namespace guwen::codepage {

// Null when there is no converter or its answers cannot be told apart.
std::unique_ptr<GbkTables> readGbkTables();

// The UTF-8 form of every answer of tables.pairs and tables.lastByte.
std::unique_ptr<Utf8Tables> utf8TablesFor(const GbkTables& tables);

// The converter's answer for one character beyond the first 65,536.
std::string readSupplementary(char32_t codePoint);

// Every character beyond the first 65,536 in code page 936 is "?" or
// nothing: the runs of those that come out as nothing, first to last. None
// when there is no converter or some character gives anything else.
std::optional<std::vector<SupplementaryRun>> readDroppedSupplementary();

}  // namespace guwen::codepage
