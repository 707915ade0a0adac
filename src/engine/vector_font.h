// A tiny line font for the numbers the pilot aids write into a view: digits, H, R, a minus and
// a space, drawn as segments so no text drawing reaches the 3D views.
#pragma once

#include <string_view>

#include "engine/line_batch.h"

namespace vnr5 {

// Width a text of `count` characters takes at `height` pixels (the last gap included).
double VectorTextWidth(std::size_t count, double height);
// Adds the segments of `text` with its top-left corner at (x, y) in view pixels, `height` pixels
// tall. Characters the font lacks take their place but draw nothing.
void AddVectorText(LineBatch& batch, std::string_view text, double x, double y, double height);

}  // namespace vnr5
