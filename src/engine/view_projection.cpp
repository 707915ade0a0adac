// Projecting world points into a view's pixels.
#include "engine/view_projection.h"

#include <cmath>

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

namespace {

// The normalised device position (-1..1 across the view, y up) of a camera-space point; false
// for a point not in front of the near plane.
bool ToDevice(Vec3 camera, const Mat4& m, double& x, double& y) {
  const double cx = camera.x, cy = camera.y, cz = camera.z;
  const double w = cx * m[3] + cy * m[7] + cz * m[11] + m[15];
  if (cz <= kNearPlane || w <= 0) return false;
  x = (cx * m[0] + cy * m[4] + cz * m[8] + m[12]) / w;
  y = (cx * m[1] + cy * m[5] + cz * m[9] + m[13]) / w;
  return true;
}

}  // namespace

ViewPoint ProjectToView(Vec3 p, const Mat4& view, const Mat4& projection, int32_t width,
                        int32_t height) {
  ViewPoint point;
  point.Camera = ToCameraSpace(p, view);
  double x = 0, y = 0;
  point.InFront = ToDevice(point.Camera, projection, x, y);
  if (!point.InFront) return point;
  // Pixel numbers: the centre of pixel 0 lies half a pixel inside the edge.
  point.X = (x + 1) * 0.5 * width - 0.5;
  point.Y = (1 - y) * 0.5 * height - 0.5;
  return point;
}

bool InsideView(Vec3 p, const Mat4& view, const Mat4& projection, double margin) {
  double x = 0, y = 0;
  return ToDevice(ToCameraSpace(p, view), projection, x, y) && std::abs(x) <= 1 + margin &&
         std::abs(y) <= 1 + margin;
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

}  // namespace vnr5
