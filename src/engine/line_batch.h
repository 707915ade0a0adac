// Line segments gathered in one colour and drawn with one device call: the pilot aids' stars,
// dust, markers and digits. The ends are in whatever space the device's transforms take at the
// draw: world units for stars and dust, view pixels for the markers.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/gfx_device.h"
#include "engine/vec_math.h"

namespace vnr5 {

class LineBatch {
 public:
  void Add(Vec3 a, Vec3 b);
  int32_t Count() const { return static_cast<int32_t>(vertices_.size() / (2 * kGfxVertexStride)); }
  // Draws every segment in `color` alone (no light, no texture); an empty batch makes no call.
  // The first failing call ends the draw and its result is returned.
  GfxResult Draw(GfxDevice& device, const GfxColor& color) const;

 private:
  std::vector<uint8_t> vertices_;
};

}  // namespace vnr5
