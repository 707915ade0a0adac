// Shortest-arc placement of wrapped texture coordinates.
#include "platform/gl/gl_wrap.h"

#include <cmath>
#include <utility>

namespace vnr5 {

namespace {

// `values` of up to three corners: their places on the circle are sorted, the widest gap between
// neighbours is where the arc is cut, and the corners after the cut come back one turn higher.
void WrapCoordinate(float* const* values, int32_t count) {
  float turn[3] = {};
  int32_t order[3] = {0, 1, 2};
  for (int32_t i = 0; i < count; ++i) {
    turn[i] = *values[i] - std::floor(*values[i]);
    // Insertion into the sorted order of the corners so far.
    for (int32_t j = i; j > 0 && turn[order[j - 1]] > turn[i]; --j)
      std::swap(order[j - 1], order[j]);
  }
  // Gap i lies before the sorted corner i; gap 0 is the one across 0/1.
  int32_t cut = 0;
  float widest = turn[order[0]] + 1 - turn[order[count - 1]];
  for (int32_t i = 1; i < count; ++i) {
    const float gap = turn[order[i]] - turn[order[i - 1]];
    if (gap > widest) {
      widest = gap;
      cut = i;
    }
  }
  for (int32_t i = 0; i < count; ++i) {
    *values[order[i]] = turn[order[i]] + (i < cut ? 1.0f : 0.0f);
  }
}

}  // namespace

void WrapCorners(GlVertex* corners, int32_t count, GfxTextureWrap wrap) {
  float* values[3] = {};
  if (wrap == GfxTextureWrap::U || wrap == GfxTextureWrap::UAndV) {
    for (int32_t i = 0; i < count; ++i) values[i] = &corners[i].U;
    WrapCoordinate(values, count);
  }
  if (wrap == GfxTextureWrap::V || wrap == GfxTextureWrap::UAndV) {
    for (int32_t i = 0; i < count; ++i) values[i] = &corners[i].V;
    WrapCoordinate(values, count);
  }
}

}  // namespace vnr5
