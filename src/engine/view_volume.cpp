// The view's bounding planes from its clip-space inequalities.
#include "engine/view_volume.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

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

TBoundingBox VerticesBox(std::span<const TShapeVertex> vertices) {
  TBoundingBox box;
  if (vertices.empty()) {
    box.Min = {1, 1, 1};
    box.Max = {0, 0, 0};
    return box;
  }
  // Four lanes a vertex (its position and the first coordinate of its normal), so that the
  // compiler keeps each bound in one register; the fourth lane is not used.
  std::array<float, 4> low{};
  std::array<float, 4> high{};
  std::memcpy(low.data(), &vertices[0], sizeof low);
  high = low;
  for (const TShapeVertex& v : vertices) {
    std::array<float, 4> p;
    std::memcpy(p.data(), &v, sizeof p);
    for (std::size_t k = 0; k < p.size(); ++k) {
      low[k] = p[k] < low[k] ? p[k] : low[k];
      high[k] = p[k] > high[k] ? p[k] : high[k];
    }
  }
  box.Min = {low[0], low[1], low[2]};
  box.Max = {high[0], high[1], high[2]};
  box.Size = VecSub(box.Min, box.Max);
  return box;
}

}  // namespace vnr5
