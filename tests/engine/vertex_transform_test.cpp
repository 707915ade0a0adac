#include "engine/vertex_transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace vnr5 {
namespace {

// Coordinates that make rounding show: large next to small, tiny and subnormal, negative zero,
// thirds and tenths that no float holds exactly.
constexpr float kAwkward[] = {0.1f,         -1.0e7f,     3.3333333f, 1.0e-38f,  -2.5e-42f,
                              65504.123f,   -0.0f,       123456.79f, -7.0f / 3, 1.0e30f,
                              -0.33333334f, 16777217.0f, 2.7182817f, -1.5e-7f,  987.654f};
constexpr int32_t kAwkwardCount = sizeof kAwkward / sizeof kAwkward[0];

Vec3 AwkwardPoint(int32_t k) {
  return {kAwkward[k % kAwkwardCount], kAwkward[(3 * k + 1) % kAwkwardCount],
          kAwkward[(7 * k + 2) % kAwkwardCount]};
}

// Awkward model positions, and world positions, normals and texture coordinates that are none of
// the results.
ShapeElement AwkwardElement(int32_t vertexCount) {
  ShapeElement element;
  ResizeVertices(element, vertexCount);
  for (int32_t k = 0; k < vertexCount; ++k) {
    element.ModelPos.Set(k, AwkwardPoint(k));
    element.Vertices[k] = {AwkwardPoint(k + 5), AwkwardPoint(k + 9), kAwkward[k % kAwkwardCount],
                           -kAwkward[k % kAwkwardCount]};
  }
  return element;
}

bool SameBits(const void* a, const void* b, std::size_t size) {
  return std::memcmp(a, b, size) == 0;
}

struct Body {
  const char* what;
  Mat3 orientation;
  Vec3 position;
  int32_t vertexCount;
};

// Every build, and the choice TransformElement makes, gives each vertex the bits of the
// one-vertex formula and leaves the rest of the vertex as it was, whatever the number of vertices
// left over after whole registers.
TEST(VertexTransform, EveryBuildGivesTheBitsOfTheOneVertexFormula) {
  const Body bodies[] = {
      {"one vertex, turned", RotationFromAngles({0.3f, -1.2f, 2.9f}), {1.0e5f, -3.7f, 0.001f}, 1},
      {"three, identity", MatIdentity(), {-12345.678f, 1.0e-20f, 4.0e6f}, 3},
      {"seven, turned", RotationFromAngles({-2.2f, 0.7f, 0.05f}), {0.1f, 0.2f, 0.3f}, 7},
      {"thirteen, scaled and sheared",
       {{1.0e-3f, 2.5f, -7.0f, 1.0e5f, -0.1f, 3.3333333f, -1.0e-30f, 0.0f, 123.456f}},
       {-0.0f, 8.0e7f, -1.5e-7f},
       13},
      {"thirty-seven, turned far out",
       RotationFromAngles({1.1f, 3.0f, -0.6f}),
       {-9.9e6f, 7.7e6f, 1.0e-3f},
       37},
  };
  const std::vector<TransformBuild> builds = TransformBuildsHere();
  ASSERT_EQ(builds.front(), TransformBuild::Baseline);
  for (const Body& body : bodies) {
    const ShapeElement before = AwkwardElement(body.vertexCount);
    for (std::size_t b = 0; b <= builds.size(); ++b) {
      const bool chosen = b == builds.size();
      const char* build = chosen                              ? "the build chosen"
                          : builds[b] == TransformBuild::Avx2 ? "AVX2"
                                                              : "baseline";
      SCOPED_TRACE(std::string(body.what) + ", " + build);
      ShapeElement element = before;
      if (chosen) {
        TransformElement(body.orientation, body.position, element);
      } else {
        TransformElementWith(builds[b], body.orientation, body.position, element);
      }
      for (int32_t i = 0; i < body.vertexCount; ++i) {
        const Vec3 expected =
            VecAdd(MatMulVec(body.orientation, before.ModelPos.At(i)), body.position);
        const ShapeVertex& got = element.Vertices[i];
        EXPECT_TRUE(SameBits(&got.WorldPos, &expected, sizeof expected))
            << "vertex " << i << ": " << got.WorldPos.x << " " << got.WorldPos.y << " "
            << got.WorldPos.z << ", expected " << expected.x << " " << expected.y << " "
            << expected.z;
        const ShapeVertex& old = before.Vertices[i];
        EXPECT_TRUE(SameBits(&got.Normal, &old.Normal, sizeof old - sizeof old.WorldPos))
            << "vertex " << i << " lost its normal or texture coordinates";
      }
      EXPECT_EQ(element.ModelPos, before.ModelPos);
    }
  }
}

// The transform moves vertices with float additions in place of VecAdd's double sum rounded to
// float; the two agree on every pair of floats, whatever their exponents and signs.
TEST(VertexTransform, AFloatSumIsTheDoubleSumRounded) {
  std::mt19937 bits(20261216);
  const auto anyFloat = [&] {
    float f = 0;
    const uint32_t word = bits();
    std::memcpy(&f, &word, sizeof f);
    return f;
  };
  std::uniform_real_distribution<float> near(-1.0e4f, 1.0e4f);
  for (int32_t k = 0; k < 1000000; ++k) {
    // Any two floats, and two of the size the world's coordinates have.
    const float a = k % 2 ? anyFloat() : near(bits);
    const float b = k % 2 ? anyFloat() : near(bits) * 1.0e-3f;
    const float sum = a + b;
    const Vec3 rounded = VecAdd({a, 0, 0}, {b, 0, 0});
    if (std::isnan(sum) && std::isnan(rounded.x)) continue;
    ASSERT_TRUE(SameBits(&sum, &rounded.x, sizeof sum)) << a << " + " << b;
  }
}

}  // namespace
}  // namespace vnr5
