// What a view can show: the space between its four side planes and its far plane. Bodies wholly
// outside it are not sent to the device, which saves their vertex work in both views and changes
// no pixel.
#pragma once

#include <array>
#include <span>

#include "engine/shape_element.h"
#include "engine/vec_math.h"

namespace vnr5 {

class ViewVolume {
 public:
  // A volume that holds everything: a view whose matrices are not known culls nothing.
  ViewVolume() = default;
  // The volume of a row-major view and projection (points are rows multiplied from the left).
  ViewVolume(const Mat4& view, const Mat4& projection);

  // False only when the box lies wholly outside one of the planes with room to spare: far more
  // room than the device's single-precision arithmetic could ever take back. An empty box (Min
  // above Max) is shown: what an element without vertices does is the device's to say.
  bool MayShow(const BoundingBox& box) const;

 private:
  // a x + b y + c z + d >= 0 inside.
  using Plane = std::array<double, 4>;
  std::array<Plane, 5> planes_{};
  bool everything_ = true;
};

// The box round the world positions of the vertices (Size as ElementBox gives it); an empty list
// gives an empty box.
BoundingBox VerticesBox(std::span<const ShapeVertex> vertices);

}  // namespace vnr5
