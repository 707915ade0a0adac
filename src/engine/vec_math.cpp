// Vector and matrix helpers; arithmetic is carried in doubles, results stored as floats.
#include "engine/vec_math.h"

#include <cmath>

namespace vnr5 {

// Stateless vector and 3x3 matrix arithmetic, carried out in double and rounded to float when a
// vector or matrix is returned. The composite routines chain the simple ones, so they round at
// each stage: TriangleNormal rounds its two edges, then their cross product, then the unit vector.
Vec3 VecMinus(Vec3 a, Vec3 b) {
  return VecFromDoubles(double{a.x} - b.x, double{a.y} - b.y, double{a.z} - b.z);
}

Vec3 VecScale(Vec3 v, double s) {
  return VecFromDoubles(v.x * s, v.y * s, v.z * s);
}

double VecLength(Vec3 v) {
  return std::sqrt(VecDot(v, v));
}

// A length that is not a number fails the comparison too, so it also yields the zero vector.
Vec3 VecNormalize(Vec3 v) {
  const double length = VecLength(v);
  if (length > 0) return VecScale(v, 1 / length);
  return Vec3();
}

Vec3 VecCross(Vec3 a, Vec3 b) {
  return VecFromDoubles(double{a.y} * b.z - double{a.z} * b.y,
                        double{a.z} * b.x - double{a.x} * b.z,
                        double{a.x} * b.y - double{a.y} * b.x);
}

double VecDot(Vec3 a, Vec3 b) {
  return double{a.x} * b.x + double{a.y} * b.y + double{a.z} * b.z;
}

// t is not clamped: 0 gives a, and values outside 0..1 run past the ends.
Vec3 VecLerp(Vec3 a, Vec3 b, double t) {
  return VecFromDoubles(a.x + (double{b.x} - a.x) * t, a.y + (double{b.y} - a.y) * t,
                        a.z + (double{b.z} - a.z) * t);
}

// The order of the corners sets the side: (0,0,0), (1,0,0), (0,1,0) give (0,0,-1), and swapping
// two corners flips it. Corners on one line give the zero vector.
Vec3 TriangleNormal(Vec3 a, Vec3 b, Vec3 c) {
  return VecNormalize(VecCross(VecFromTo(a, b), VecFromTo(c, a)));
}

Mat3 RotationFromAngles(Vec3 angles) {
  const double cx = std::cos(angles.x), sx = std::sin(angles.x);
  const double cy = std::cos(angles.y), sy = std::sin(angles.y);
  const double cz = std::cos(angles.z), sz = std::sin(angles.z);
  // Row by row. A yaw of a quarter turn alone gives about (0,0,-1), (0,1,0), (1,0,0), which
  // MatMulVec applies to (0,0,1) to get (-1,0,0).
  const double rows[9] = {
      cy * cz + sx * sy * sz,
      cx * sz,
      -sy * cz + sx * cy * sz,
      -cy * sz + sx * sy * cz,
      cx * cz,
      sy * sz + sx * cy * cz,
      cx * sy,
      -sx,
      cx * cy,
  };
  Mat3 result;
  for (int i = 0; i < 9; ++i) result.m[i] = static_cast<float>(rows[i]);
  return result;
}

// Under MatMulVec the product turns a vector by b first, then by a.
Mat3 MatMul(const Mat3& a, const Mat3& b) {
  Mat3 c;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      double sum = 0;
      for (int k = 0; k < 3; ++k) sum += double{a.m[3 * i + k]} * b.m[3 * k + j];
      c.m[3 * i + j] = static_cast<float>(sum);
    }
  }
  return c;
}

Mat3 MatIdentity() {
  Mat3 identity;
  identity.m[0] = identity.m[4] = identity.m[8] = 1;
  return identity;
}

Mat3 MatFromTransform(const Mat4& t) {
  return Mat3{{t[0], t[1], t[2], t[4], t[5], t[6], t[8], t[9], t[10]}};
}

BodyAxes DefaultAxes() {
  return {{0, 0, 1}, {0, 1, 0}, {-1, 0, 0}};
}

}  // namespace vnr5
