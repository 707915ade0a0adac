// Projecting world points into a view's pixels.
#include "engine/view_projection.h"

#include "engine/renderer.h"

namespace vnr5 {

Vec3 ToCameraSpace(Vec3 p, const Mat4& v) {
  return VecFromDoubles(double{p.x} * v[0] + double{p.y} * v[4] + double{p.z} * v[8] + v[12],
                        double{p.x} * v[1] + double{p.y} * v[5] + double{p.z} * v[9] + v[13],
                        double{p.x} * v[2] + double{p.y} * v[6] + double{p.z} * v[10] + v[14]);
}

Vec3 ViewEye(const Mat4& v) {
  // The turn is orthonormal: its inverse is its transpose.
  const double tx = v[12], ty = v[13], tz = v[14];
  return VecFromDoubles(-(tx * v[0] + ty * v[1] + tz * v[2]), -(tx * v[4] + ty * v[5] + tz * v[6]),
                        -(tx * v[8] + ty * v[9] + tz * v[10]));
}

Mat4 ViewTurnOnly(const Mat4& view) {
  Mat4 turn = view;
  turn[12] = turn[13] = turn[14] = 0;
  return turn;
}

ViewPoint ProjectToView(Vec3 p, const Mat4& view, const Mat4& m, int32_t width, int32_t height) {
  ViewPoint point;
  point.Camera = ToCameraSpace(p, view);
  const double x = point.Camera.x, y = point.Camera.y, z = point.Camera.z;
  const double w = x * m[3] + y * m[7] + z * m[11] + m[15];
  point.InFront = z > kNearPlane && w > 0;
  if (!point.InFront) return point;
  const double clipX = (x * m[0] + y * m[4] + z * m[8] + m[12]) / w;
  const double clipY = (x * m[1] + y * m[5] + z * m[9] + m[13]) / w;
  // Pixel numbers: the centre of pixel 0 lies half a pixel inside the edge.
  point.X = (clipX + 1) * 0.5 * width - 0.5;
  point.Y = (1 - clipY) * 0.5 * height - 0.5;
  return point;
}

Mat4 PixelProjection(int32_t width, int32_t height) {
  Mat4 m{};
  m[0] = 2.0f / static_cast<float>(width);
  m[5] = -2.0f / static_cast<float>(height);
  m[12] = -1.0f + 1.0f / static_cast<float>(width);
  m[13] = 1.0f - 1.0f / static_cast<float>(height);
  m[14] = 0.5f;
  m[15] = 1.0f;
  return m;
}

Mat4 IdentityTransform() {
  Mat4 m{};
  m[0] = m[5] = m[10] = m[15] = 1;
  return m;
}

}  // namespace vnr5
