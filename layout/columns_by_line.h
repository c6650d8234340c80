#pragma once
// The column layout with one column (or more) per line of the source; the
// column layout hands a request with byLine here.

#include <cstdint>
#include <optional>

#include "layout/column_conversion.h"

namespace guwen {

std::optional<GbkText> convertLinesToColumns(const ConversionOptions& options);

// How many rows the by-line layout of options gives with kAutoCharsPerColumn:
// the characters of its longest prepared line, at least 1. Over
// kMaxColumnRows there is no result, whatever its size in bytes; this tells
// a refusal for that limit apart from one for the result's size.
std::uint64_t autoColumnRows(const ConversionOptions& options);

}  // namespace guwen
