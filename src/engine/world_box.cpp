// The world box and its tests.
#include "engine/world_box.h"

namespace vnr5 {

namespace {

// A strayed coordinate is put this far inside the face, not on it, so a small step outwards does
// not at once cross the face again.
constexpr float kClampMargin = 50;

constexpr Box ComputeWorldBox() {
  const Vec3 max{static_cast<float>(kWorldHalfX * kWorldFactor),
                 static_cast<float>(kWorldHalfY * kWorldFactor),
                 static_cast<float>(kWorldHalfZ * kWorldFactor)};
  return {{-max.x, -max.y, -max.z}, max};
}

// Only a value beyond a face moves: with faces at ±8250, 8300 becomes 8200 and -9000 becomes
// -8200, while 8250 itself stays.
float ClampAxis(float value, float min, float max) {
  if (value > max) value = max - kClampMargin;
  if (value < min) value = min + kClampMargin;
  return value;
}

}  // namespace

Box WorldBox = ComputeWorldBox();

void SetupWorldBox() {
  WorldBox = ComputeWorldBox();
}

int BoxSide(Vec3 p, const Box& box) {
  int code = 0;
  if (p.x > box.Max.x) code = 1;
  if (p.y > box.Max.y) code = 2;
  if (p.z > box.Max.z) code = 3;
  if (p.x < box.Min.x) code = -1;
  if (p.y < box.Min.y) code = -2;
  if (p.z < box.Min.z) code = -3;
  return code;
}

// The named component is already -v when twice v is taken off, which makes -3v: (4, 1, 0) with
// code 1 gives (-12, -1, 0). Code 0 just negates the vector.
Vec3 TurnBack(Vec3 v, int code) {
  Vec3 result{-v.x, -v.y, -v.z};
  switch (code) {
    case 1:
    case -1:
      result.x -= 2 * v.x;
      break;
    case 2:
    case -2:
      result.y -= 2 * v.y;
      break;
    case 3:
    case -3:
      result.z -= 2 * v.z;
      break;
    default:
      break;
  }
  return result;
}

Vec3 ClampToWorld(Vec3 p) {
  return {ClampAxis(p.x, WorldBox.Min.x, WorldBox.Max.x),
          ClampAxis(p.y, WorldBox.Min.y, WorldBox.Max.y),
          ClampAxis(p.z, WorldBox.Min.z, WorldBox.Max.z)};
}

}  // namespace vnr5
