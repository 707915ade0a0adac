// The vertex transform loop and its builds.
#include "engine/vertex_transform.h"

#include <algorithm>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace vnr5 {

namespace {

// The loop each build inlines, so that the compiler vectorises it with that build's
// instructions. A vector lane does the very operations of the one-vertex formula in the same
// order (nothing fused or regrouped: the core is built with -ffp-contract=off and without fast
// maths), so every lane gives that formula's bits. The move is a float addition: a sum of two
// floats worked out in double and rounded to float is the float sum itself, double holding more
// than twice float's digits, so it gives VecAdd's bits with no conversions.
[[gnu::always_inline]] inline void TransformLoop(const Mat3& orientation, Vec3 position,
                                                 int32_t count, const float* modelX,
                                                 const float* modelY, const float* modelZ,
                                                 ShapeVertex* vertices) {
  for (int32_t i = 0; i < count; ++i) {
    const Vec3 turned = MatMulVec(orientation, {modelX[i], modelY[i], modelZ[i]});
    vertices[i].WorldPos = {turned.x + position.x, turned.y + position.y, turned.z + position.z};
  }
}

// The builds' signature. __restrict: the model positions and the vertices never overlap, so the
// vectorised loop needs no overlap check.
using TransformFunction = void (*)(const Mat3& orientation, Vec3 position, int32_t count,
                                   const float* __restrict modelX, const float* __restrict modelY,
                                   const float* __restrict modelZ,
                                   ShapeVertex* __restrict vertices);

void TransformBaseline(const Mat3& orientation, Vec3 position, int32_t count,
                       const float* __restrict modelX, const float* __restrict modelY,
                       const float* __restrict modelZ, ShapeVertex* __restrict vertices) {
  TransformLoop(orientation, position, count, modelX, modelY, modelZ, vertices);
}

#if defined(__x86_64__)
// One coordinate of four vertices (x, y, z in double) turned by row r of m (nine broadcast
// elements): (a x + b y) + c z in double, rounded to float.
[[gnu::target("avx2")]] inline __m128 TurnedCoordinate(const __m256d* m, int r, const __m256d* p) {
  return _mm256_cvtpd_ps(
      _mm256_add_pd(_mm256_add_pd(_mm256_mul_pd(m[3 * r], p[0]), _mm256_mul_pd(m[3 * r + 1], p[1])),
                    _mm256_mul_pd(m[3 * r + 2], p[2])));
}

// Row r of eight vertices, given as their first four and last four in double, turned and moved.
[[gnu::target("avx2")]] inline __m256 PlacedCoordinate(const __m256d* m, int r,
                                                       const __m256d* firstFour,
                                                       const __m256d* lastFour, __m256 move) {
  return _mm256_add_ps(
      _mm256_set_m128(TurnedCoordinate(m, r, lastFour), TurnedCoordinate(m, r, firstFour)), move);
}

// Eight vertices a round: the loop's operations written out, so that each world position is
// stored as an x-y pair and a z rather than three single floats.
[[gnu::target("avx2")]] void TransformAvx2(const Mat3& orientation, Vec3 position, int32_t count,
                                           const float* __restrict modelX,
                                           const float* __restrict modelY,
                                           const float* __restrict modelZ,
                                           ShapeVertex* __restrict vertices) {
  __m256d m[9];
  for (int k = 0; k < 9; ++k) m[k] = _mm256_set1_pd(orientation.m[k]);
  const __m256 moveX = _mm256_set1_ps(position.x);
  const __m256 moveY = _mm256_set1_ps(position.y);
  const __m256 moveZ = _mm256_set1_ps(position.z);
  int32_t i = 0;
  for (; i + 8 <= count; i += 8) {
    // Each model coordinate widened to double once, in two halves of four vertices.
    __m256d firstFour[3];
    __m256d lastFour[3];
    const float* model[3] = {modelX + i, modelY + i, modelZ + i};
    for (int c = 0; c < 3; ++c) {
      firstFour[c] = _mm256_cvtps_pd(_mm_loadu_ps(model[c]));
      lastFour[c] = _mm256_cvtps_pd(_mm_loadu_ps(model[c] + 4));
    }
    const __m256 x = PlacedCoordinate(m, 0, firstFour, lastFour, moveX);
    const __m256 y = PlacedCoordinate(m, 1, firstFour, lastFour, moveY);
    const __m256 z = PlacedCoordinate(m, 2, firstFour, lastFour, moveZ);
    // Lane halves: vertices 0, 1 | 4, 5 and 2, 3 | 6, 7 as x y x y.
    const __m256 pairsLow = _mm256_unpacklo_ps(x, y);
    const __m256 pairsHigh = _mm256_unpackhi_ps(x, y);
    const __m128 pairs[4] = {_mm256_castps256_ps128(pairsLow), _mm256_castps256_ps128(pairsHigh),
                             _mm256_extractf128_ps(pairsLow, 1),
                             _mm256_extractf128_ps(pairsHigh, 1)};
    alignas(32) float zs[8];
    _mm256_store_ps(zs, z);
    ShapeVertex* out = vertices + i;
    for (int k = 0; k < 4; ++k) {
      _mm_storel_pi(reinterpret_cast<__m64*>(&out[2 * k].WorldPos.x), pairs[k]);
      _mm_storeh_pi(reinterpret_cast<__m64*>(&out[2 * k + 1].WorldPos.x), pairs[k]);
    }
    for (int k = 0; k < 8; ++k) out[k].WorldPos.z = zs[k];
  }
  TransformLoop(orientation, position, count - i, modelX + i, modelY + i, modelZ + i, vertices + i);
}
#endif

TransformFunction FunctionOf(TransformBuild build) {
#if defined(__x86_64__)
  if (build == TransformBuild::Avx2) return TransformAvx2;
#endif
  return TransformBaseline;
}

void Run(TransformFunction transform, const Mat3& orientation, Vec3 position,
         ShapeElement& element) {
  const VertexPositions& model = element.ModelPos;
  const int32_t count = std::min(model.Count(), element.VertexCount());
  transform(orientation, position, count, model.X(), model.Y(), model.Z(), element.Vertices.data());
}

}  // namespace

std::vector<TransformBuild> TransformBuildsHere() {
  std::vector<TransformBuild> builds{TransformBuild::Baseline};
#if defined(__x86_64__)
  __builtin_cpu_init();
  if (__builtin_cpu_supports("avx2")) builds.push_back(TransformBuild::Avx2);
#endif
  return builds;
}

void TransformElementWith(TransformBuild build, const Mat3& orientation, Vec3 position,
                          ShapeElement& element) {
  Run(FunctionOf(build), orientation, position, element);
}

void TransformElement(const Mat3& orientation, Vec3 position, ShapeElement& element) {
  static const TransformFunction fastest = FunctionOf(TransformBuildsHere().back());
  Run(fastest, orientation, position, element);
}

}  // namespace vnr5
