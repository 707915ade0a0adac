// Where world points fall in a rendered view, and the projection that lets lines be given in the
// view's pixels: x to the right, y down, (0, 0) the top-left pixel of a width x height frame.
#pragma once

#include <cstdint>

#include "engine/vec_math.h"

namespace vnr5 {

struct ViewPoint {
  double X = 0;  // pixels
  double Y = 0;
  // Camera space (world units): x right, y up, z along the line of sight.
  Vec3 Camera;
  // In front of the near plane; only then are X and Y meaningful.
  bool InFront = false;
};

// The camera-space position of a world point under a row-major look-at view matrix.
Vec3 ToCameraSpace(Vec3 p, const Mat4& view);
// The camera position a look-at view matrix was built from.
Vec3 ViewEye(const Mat4& view);
// The view matrix without its move: the world turned about the camera, for points at infinity.
Mat4 ViewTurnOnly(const Mat4& view);
ViewPoint ProjectToView(Vec3 p, const Mat4& view, const Mat4& projection, int32_t width,
                        int32_t height);
// Whether a world point shows in the view, the view taken `margin` (a share of its half size)
// larger each side.
bool InsideView(Vec3 p, const Mat4& view, const Mat4& projection, double margin);
// With the view transform the identity, maps (x, y, z) in pixels to the centre of that pixel at
// the middle depth; z is ignored.
Mat4 PixelProjection(int32_t width, int32_t height);

}  // namespace vnr5
