#pragma once
// The column layout with one column (or more) per line of the source; the
// column layout hands a request with byLine here.

#include <optional>

#include "layout/column_conversion.h"

namespace guwen {

std::optional<GbkText> convertLinesToColumns(const ConversionOptions& options);

}  // namespace guwen
