// The vertex transform loop and its builds.
#include "engine/vertex_transform.h"

#include <algorithm>

namespace vnr5 {

namespace {

// The loop each build inlines, so that the compiler vectorises it with that build's
// instructions. A vector lane does the very operations of the one-vertex formula in the same
// order (nothing fused or regrouped: the core is built with -ffp-contract=off and without fast
// maths), so every lane gives that formula's bits.
[[gnu::always_inline]] inline void TransformLoop(const Mat3& orientation, Vec3 position,
                                                 int32_t count, const float* modelX,
                                                 const float* modelY, const float* modelZ,
                                                 TShapeVertex* vertices) {
  for (int32_t i = 0; i < count; ++i) {
    vertices[i].WorldPos =
        VecAdd(MatMulVec(orientation, {modelX[i], modelY[i], modelZ[i]}), position);
  }
}

// The builds' signature. __restrict: the model positions and the vertices never overlap, so the
// vectorised loop needs no overlap check.
using TransformFunction = void (*)(const Mat3& orientation, Vec3 position, int32_t count,
                                   const float* __restrict modelX, const float* __restrict modelY,
                                   const float* __restrict modelZ,
                                   TShapeVertex* __restrict vertices);

void TransformBaseline(const Mat3& orientation, Vec3 position, int32_t count,
                       const float* __restrict modelX, const float* __restrict modelY,
                       const float* __restrict modelZ, TShapeVertex* __restrict vertices) {
  TransformLoop(orientation, position, count, modelX, modelY, modelZ, vertices);
}

#if defined(__x86_64__)
[[gnu::target("avx2")]] void TransformAvx2(const Mat3& orientation, Vec3 position, int32_t count,
                                           const float* __restrict modelX,
                                           const float* __restrict modelY,
                                           const float* __restrict modelZ,
                                           TShapeVertex* __restrict vertices) {
  TransformLoop(orientation, position, count, modelX, modelY, modelZ, vertices);
}
#endif

TransformFunction FunctionOf(TransformBuild build) {
#if defined(__x86_64__)
  if (build == TransformBuild::Avx2) return TransformAvx2;
#endif
  return TransformBaseline;
}

void Run(TransformFunction transform, const Mat3& orientation, Vec3 position,
         TShapeElement& element) {
  const TVertexPositions& model = element.ModelPos;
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
                          TShapeElement& element) {
  Run(FunctionOf(build), orientation, position, element);
}

void TransformElement(const Mat3& orientation, Vec3 position, TShapeElement& element) {
  static const TransformFunction fastest = FunctionOf(TransformBuildsHere().back());
  Run(fastest, orientation, position, element);
}

}  // namespace vnr5
