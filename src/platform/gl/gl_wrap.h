// Cylindrical texture wrapping: a wrapped coordinate lives on a circle where 0 and 1 meet, and
// a primitive spans the shortest way round it. OpenGL has no such mode, so the corners of each
// primitive are moved by whole turns before drawing (which "repeat" addressing does not see).
#pragma once

#include <cstdint>

#include "platform/gl/gl_resources.h"

namespace vnr5 {

// Places the wrapped coordinates of `count` corners (2 or 3) on the shortest arc of the circle
// that holds them all, as values in that arc's own unbroken stretch.
void WrapCorners(GlVertex* corners, int32_t count, GfxTextureWrap wrap);

}  // namespace vnr5
