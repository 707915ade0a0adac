// Comparing vectors up to rounding.
#pragma once

#include <gtest/gtest.h>

#include "engine/vec_math.h"

namespace vnr5::testing {

inline void ExpectVecNear(Vec3 actual, Vec3 expected, double tolerance = 1e-5) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace vnr5::testing
