// A tiny built-in pixel font (5 x 7 cells) for the digits and the few capitals the generated
// pictures carry, so no text renderer is needed to make them.
#pragma once

#include <string_view>

namespace vnr5::data {

inline constexpr int kGlyphWidth = 5;
inline constexpr int kGlyphHeight = 7;
inline constexpr int kGlyphAdvance = 6;

// Whether the pixel (x, y) of the glyph of `c` is set; characters without a glyph are blank.
bool GlyphPixel(char c, int x, int y);
int TextWidth(std::string_view text, int scale);

}  // namespace vnr5::data
