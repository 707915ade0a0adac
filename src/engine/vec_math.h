// Vectors, 3x3 matrices and rotations. The world is left-handed: x right, y up, z forward. Angles
// are radians. A matrix is row-major and applied to column vectors: a body's orientation R maps a
// model-space point v to the world point R·v + position.
#pragma once

#include <array>

namespace vnr5 {

struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;
  bool operator==(const Vec3&) const = default;
};

// A row-major 4x4 transform (view and projection matrices).
using Mat4 = std::array<float, 16>;
// The transform that leaves every point where it is.
inline constexpr Mat4 kIdentityTransform = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

struct Mat3 {
  // m[0..2] is row 0, m[3..5] row 1, m[6..8] row 2.
  std::array<float, 9> m{};
  bool operator==(const Mat3&) const = default;
};

// Every operation works in double and rounds its result to float once. The two that run for every
// vertex at every step are inline.
inline Vec3 VecFromDoubles(double x, double y, double z) {
  return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
}

inline Vec3 VecAdd(Vec3 a, Vec3 b) {
  return VecFromDoubles(double{a.x} + b.x, double{a.y} + b.y, double{a.z} + b.z);
}
// a - b.
Vec3 VecMinus(Vec3 a, Vec3 b);
// The vector from a to b: b - a.
inline Vec3 VecFromTo(Vec3 a, Vec3 b) {
  return VecMinus(b, a);
}
Vec3 VecScale(Vec3 v, double s);
double VecLength(Vec3 v);
// The unit vector along v; the zero vector stays zero.
Vec3 VecNormalize(Vec3 v);
Vec3 VecCross(Vec3 a, Vec3 b);
double VecDot(Vec3 a, Vec3 b);
Vec3 VecLerp(Vec3 a, Vec3 b, double t);
// The unit normal (B - A) x (A - C).
Vec3 TriangleNormal(Vec3 a, Vec3 b, Vec3 c);

// Euler angles: x = pitch, y = yaw, z = roll. The rotation is yaw, then pitch, then roll in the
// convention of the left-handed yaw-pitch-roll matrix.
Mat3 RotationFromAngles(Vec3 angles);
inline Vec3 MatMulVec(const Mat3& m, Vec3 v) {
  const auto row = [&](int i) {
    return double{m.m[3 * i]} * v.x + double{m.m[3 * i + 1]} * v.y + double{m.m[3 * i + 2]} * v.z;
  };
  return VecFromDoubles(row(0), row(1), row(2));
}
Mat3 MatMul(const Mat3& a, const Mat3& b);
Mat3 MatIdentity();
// The upper-left 3x3 of a row-major 4x4 transform.
Mat3 MatFromTransform(const Mat4& transform);

struct BodyAxes {
  Vec3 Forward;
  Vec3 Up;
  Vec3 Left;
};
// Forward (0, 0, 1), up (0, 1, 0), left (-1, 0, 0).
BodyAxes DefaultAxes();

}  // namespace vnr5
