#include "engine/vec_math.h"

#include <gtest/gtest.h>

#include <numbers>

namespace vnr5 {
namespace {

void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-6);
  EXPECT_NEAR(actual.y, expected.y, 1e-6);
  EXPECT_NEAR(actual.z, expected.z, 1e-6);
}

TEST(VecMath, VectorHelpers) {
  const Vec3 a{1, 2, 3};
  const Vec3 b{4, 6, 8};
  EXPECT_EQ(VecFromTo(a, b), (Vec3{3, 4, 5}));
  EXPECT_EQ(VecMinus(a, b), (Vec3{-3, -4, -5}));
  EXPECT_EQ(VecAdd(a, b), (Vec3{5, 8, 11}));
  EXPECT_EQ(VecScale(a, -2), (Vec3{-2, -4, -6}));
  EXPECT_DOUBLE_EQ(VecLength({3, 4, 12}), 13);
  EXPECT_DOUBLE_EQ(VecDot(a, b), 40);
  EXPECT_EQ(VecCross({1, 0, 0}, {0, 1, 0}), (Vec3{0, 0, 1}));
  EXPECT_EQ(VecLerp(a, b, 0.5), (Vec3{2.5, 4, 5.5}));
  ExpectNear(VecNormalize({0, 3, 4}), {0, 0.6f, 0.8f});
  EXPECT_EQ(VecNormalize({0, 0, 0}), (Vec3{0, 0, 0}));
}

TEST(VecMath, TriangleNormalUsesItsOwnWindingOrder) {
  // (B - A) x (A - C) for A at the origin, B on x and C on y points down z.
  ExpectNear(TriangleNormal({0, 0, 0}, {2, 0, 0}, {0, 2, 0}), {0, 0, -1});
  EXPECT_EQ(TriangleNormal({1, 1, 1}, {1, 1, 1}, {2, 2, 2}), (Vec3{0, 0, 0}));
}

TEST(VecMath, RotationsMapAxesAsTheWorldExpects) {
  EXPECT_EQ(RotationFromAngles({0, 0, 0}), MatIdentity());
  const float quarter = std::numbers::pi_v<float> / 2;
  struct Case {
    Vec3 angles;
    Vec3 in;
    Vec3 out;
  };
  const Case cases[] = {
      {{0, quarter, 0}, {0, 0, 1}, {-1, 0, 0}},
      {{0, quarter, 0}, {1, 0, 0}, {0, 0, 1}},
      // A positive pitch lifts the nose (z) to +y; a positive roll turns x to -y.
      {{quarter, 0, 0}, {0, 0, 1}, {0, 1, 0}},
      {{0, 0, quarter}, {1, 0, 0}, {0, -1, 0}},
  };
  for (const auto& c : cases) ExpectNear(MatMulVec(RotationFromAngles(c.angles), c.in), c.out);
}

TEST(VecMath, MatrixProductIsRowByColumn) {
  const Mat3 a{{1, 2, 3, 4, 5, 6, 7, 8, 9}};
  EXPECT_EQ(MatMul(a, MatIdentity()), a);
  EXPECT_EQ(MatMul(MatIdentity(), a), a);
  const Mat3 swapXY{{0, 1, 0, 1, 0, 0, 0, 0, 1}};
  EXPECT_EQ(MatMul(a, swapXY), (Mat3{{2, 1, 3, 5, 4, 6, 8, 7, 9}}));
  EXPECT_EQ(MatMulVec(a, {1, 0, -1}), (Vec3{-2, -2, -2}));
  // Turning by small steps about the body's own axes composes like one turn.
  const Mat3 twice = MatMul(RotationFromAngles({0, 0.3f, 0}), RotationFromAngles({0, 0.3f, 0}));
  ExpectNear(MatMulVec(twice, {0, 0, 1}), MatMulVec(RotationFromAngles({0, 0.6f, 0}), {0, 0, 1}));
}

TEST(VecMath, TransformAndAxes) {
  std::array<float, 16> t{};
  for (int i = 0; i < 16; ++i) t[i] = static_cast<float>(i);
  EXPECT_EQ(MatFromTransform(t), (Mat3{{0, 1, 2, 4, 5, 6, 8, 9, 10}}));
  const BodyAxes axes = DefaultAxes();
  EXPECT_EQ(axes.Forward, (Vec3{0, 0, 1}));
  EXPECT_EQ(axes.Up, (Vec3{0, 1, 0}));
  EXPECT_EQ(axes.Left, (Vec3{-1, 0, 0}));
}

}  // namespace
}  // namespace vnr5
