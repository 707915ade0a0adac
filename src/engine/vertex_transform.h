// Placing an element's vertices in the world: the world position of every vertex becomes
// VecAdd(MatMulVec(orientation, model position), position), bit for bit (in double, rounded to
// float after the rotation and again after the translation). This runs for every vertex of every
// body at every step, so the loop reads the model positions a whole register of vertices at a
// time. It is built once for the processor family's baseline (SSE2 on x86-64) and once for AVX2,
// which is taken where the processor has it; both give the bits of the one-vertex formula.
#pragma once

#include <vector>

#include "engine/shape_element.h"
#include "engine/vec_math.h"

namespace vnr5 {

enum class TransformBuild { Baseline, Avx2 };

// The builds this processor runs, the baseline first.
std::vector<TransformBuild> TransformBuildsHere();

// Every vertex's WorldPos from its model position, with the fastest build this processor runs.
// Only WorldPos is written.
void TransformElement(const Mat3& orientation, Vec3 position, ShapeElement& element);
// The same with the given build, which must be one of TransformBuildsHere.
void TransformElementWith(TransformBuild build, const Mat3& orientation, Vec3 position,
                          ShapeElement& element);

}  // namespace vnr5
