// The view's bounding planes from its clip-space inequalities.
#include "engine/view_volume.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "engine/transform_product.h"

#if defined(__SSE__)
#include <xmmintrin.h>
#endif

namespace vnr5 {

namespace {

// Room the box keeps from a plane before it counts as outside: a share of its own size and a
// world unit, against rounding errors a million times smaller.
constexpr double kShareOfSize = 0.01;
constexpr double kWorldUnits = 1.0;

}  // namespace

ViewVolume::ViewVolume(const Mat4& view, const Mat4& projection) : everything_(false) {
  const std::array<double, 16> m = TransformProduct<double>(view, projection);
  // Clip coordinate k of a point (x, y, z) is x m[k] + y m[4 + k] + z m[8 + k] + m[12 + k].
  // Inside means -w <= x <= w, -w <= y <= w and z <= w.
  const auto plane = [&](int k, double sign) {
    return Plane{m[3] + sign * m[k], m[7] + sign * m[4 + k], m[11] + sign * m[8 + k],
                 m[15] + sign * m[12 + k]};
  };
  planes_ = {plane(0, 1), plane(0, -1), plane(1, 1), plane(1, -1), plane(2, -1)};
}

bool ViewVolume::MayShow(const BoundingBox& box) const {
  if (everything_ || box.Min.x > box.Max.x) return true;
  const double room = kShareOfSize * std::sqrt(VecDot(box.Size, box.Size)) + kWorldUnits;
  const std::array<double, 3> low{box.Min.x - room, box.Min.y - room, box.Min.z - room};
  const std::array<double, 3> high{box.Max.x + room, box.Max.y + room, box.Max.z + room};
  for (const Plane& p : planes_) {
    // The corner farthest inside the plane.
    double reach = p[3];
    for (int a = 0; a < 3; ++a) reach += p[a] * (p[a] > 0 ? high[a] : low[a]);
    if (reach < 0) return false;
  }
  return true;
}

namespace {

// The lowest and highest of each of a vertex's first four floats (its position and the first
// coordinate of its normal) over all the vertices; the fourth is of no use to the caller. A
// coordinate that is not a number is passed over, unless it is the first vertex's, which then
// makes that bound not a number (and the box is never culled).
#if defined(__SSE__)
void FourFloatBounds(std::span<const ShapeVertex> vertices, float* low, float* high) {
  // Two pairs of bounds in turn, so that no comparison waits for the one before.
  __m128 lowA = _mm_loadu_ps(&vertices[0].WorldPos.x);
  __m128 highA = lowA;
  __m128 lowB = lowA;
  __m128 highB = lowA;
  std::size_t i = 0;
  for (; i + 2 <= vertices.size(); i += 2) {
    const __m128 a = _mm_loadu_ps(&vertices[i].WorldPos.x);
    const __m128 b = _mm_loadu_ps(&vertices[i + 1].WorldPos.x);
    lowA = _mm_min_ps(a, lowA);
    highA = _mm_max_ps(a, highA);
    lowB = _mm_min_ps(b, lowB);
    highB = _mm_max_ps(b, highB);
  }
  if (i < vertices.size()) {
    const __m128 a = _mm_loadu_ps(&vertices[i].WorldPos.x);
    lowA = _mm_min_ps(a, lowA);
    highA = _mm_max_ps(a, highA);
  }
  _mm_storeu_ps(low, _mm_min_ps(lowA, lowB));
  _mm_storeu_ps(high, _mm_max_ps(highA, highB));
}
#else
void FourFloatBounds(std::span<const ShapeVertex> vertices, float* low, float* high) {
  std::memcpy(low, &vertices[0].WorldPos.x, 4 * sizeof(float));
  std::memcpy(high, low, 4 * sizeof(float));
  for (const ShapeVertex& v : vertices) {
    float p[4];
    std::memcpy(p, &v.WorldPos.x, sizeof p);
    for (int k = 0; k < 4; ++k) {
      low[k] = p[k] < low[k] ? p[k] : low[k];
      high[k] = p[k] > high[k] ? p[k] : high[k];
    }
  }
}
#endif

}  // namespace

BoundingBox VerticesBox(std::span<const ShapeVertex> vertices) {
  BoundingBox box;
  if (vertices.empty()) {
    box.Min = {1, 1, 1};
    box.Max = {0, 0, 0};
    return box;
  }
  float low[4];
  float high[4];
  FourFloatBounds(vertices, low, high);
  box.Min = {low[0], low[1], low[2]};
  box.Max = {high[0], high[1], high[2]};
  box.Size = VecFromTo(box.Min, box.Max);
  return box;
}

}  // namespace vnr5
