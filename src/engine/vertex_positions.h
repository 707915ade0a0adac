// VertexPositions: the positions of an element's vertices held one array per coordinate, point
// i being (X[i], Y[i], Z[i]), so that a loop over every point reads and writes whole registers of
// points. The three arrays always have the same length.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/vec_math.h"

namespace vnr5 {

class VertexPositions {
 public:
  int32_t Count() const { return static_cast<int32_t>(x_.size()); }
  Vec3 At(int32_t i) const { return {x_[i], y_[i], z_[i]}; }
  void Set(int32_t i, Vec3 p) {
    x_[i] = p.x;
    y_[i] = p.y;
    z_[i] = p.z;
  }
  // Points past the old count start at the origin; points past the new count are dropped.
  void Resize(int32_t count) {
    x_.resize(count);
    y_.resize(count);
    z_.resize(count);
  }

  const float* X() const { return x_.data(); }
  const float* Y() const { return y_.data(); }
  const float* Z() const { return z_.data(); }

  bool operator==(const VertexPositions&) const = default;

 private:
  std::vector<float> x_;
  std::vector<float> y_;
  std::vector<float> z_;
};

}  // namespace vnr5
