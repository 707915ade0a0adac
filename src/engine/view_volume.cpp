// The view's bounding planes from its clip-space inequalities.
#include "engine/view_volume.h"

#include <algorithm>
#include <cmath>

namespace vnr5 {

namespace {

// Room the box keeps from a plane before it counts as outside: a share of its own size and a
// world unit, against rounding errors a million times smaller.
constexpr double kShareOfSize = 0.01;
constexpr double kWorldUnits = 1.0;

using Combined = std::array<std::array<double, 4>, 4>;

Combined Multiply(const Mat4& a, const Mat4& b) {
  Combined m{};
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      double sum = 0;
      for (int k = 0; k < 4; ++k) sum += double{a[4 * r + k]} * double{b[4 * k + c]};
      m[r][c] = sum;
    }
  }
  return m;
}

}  // namespace

ViewVolume::ViewVolume(const Mat4& view, const Mat4& projection) : everything_(false) {
  const Combined m = Multiply(view, projection);
  // Clip coordinate k of a point (x, y, z) is x m[0][k] + y m[1][k] + z m[2][k] + m[3][k]. Inside
  // means -w <= x <= w, -w <= y <= w and z <= w.
  const auto plane = [&](int k, double sign) {
    return Plane{m[0][3] + sign * m[0][k], m[1][3] + sign * m[1][k], m[2][3] + sign * m[2][k],
                 m[3][3] + sign * m[3][k]};
  };
  planes_ = {plane(0, 1), plane(0, -1), plane(1, 1), plane(1, -1), plane(2, -1)};
}

bool ViewVolume::MayShow(const TBoundingBox& box) const {
  if (everything_) return true;
  if (box.Min.x > box.Max.x) return false;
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

TBoundingBox VerticesBox(std::span<const TShapeVertex> vertices) {
  TBoundingBox box;
  if (vertices.empty()) {
    box.Min = {1, 1, 1};
    box.Max = {0, 0, 0};
    return box;
  }
  float minX = vertices[0].WorldPos.x, minY = vertices[0].WorldPos.y, minZ = vertices[0].WorldPos.z;
  float maxX = minX, maxY = minY, maxZ = minZ;
  for (const TShapeVertex& v : vertices) {
    minX = std::min(minX, v.WorldPos.x);
    minY = std::min(minY, v.WorldPos.y);
    minZ = std::min(minZ, v.WorldPos.z);
    maxX = std::max(maxX, v.WorldPos.x);
    maxY = std::max(maxY, v.WorldPos.y);
    maxZ = std::max(maxZ, v.WorldPos.z);
  }
  box.Min = {minX, minY, minZ};
  box.Max = {maxX, maxY, maxZ};
  box.Size = VecSub(box.Min, box.Max);
  return box;
}

}  // namespace vnr5
