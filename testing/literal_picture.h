#pragma once
// The picture plan written step by step from its description, for tests and
// fuzzing to hold the fast one against: the text cut into lines, each line
// into characters, the places counted from the metrics in floating point.

#include <string_view>

#include "layout/picture_layout.h"

namespace guwen::reference {

PictureLayout layOutPicture(std::string_view text, std::int32_t scale,
                            const PictureLimits& limits = kPictureLimits);

}  // namespace guwen::reference
