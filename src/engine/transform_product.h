// The product of two row-major transforms.
#pragma once

#include <array>

#include "engine/vec_math.h"

namespace vnr5 {

// The row-vector transform a, then b; every element's sum is worked out in T, term by term.
template <typename T>
std::array<T, 16> TransformProduct(const Mat4& a, const Mat4& b) {
  std::array<T, 16> product{};
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      T sum = 0;
      for (int k = 0; k < 4; ++k) sum += T{a[row * 4 + k]} * T{b[k * 4 + column]};
      product[row * 4 + column] = sum;
    }
  }
  return product;
}

}  // namespace vnr5
