// The pilot aids' marks on the enemies in a view: a box on every enemy the view shows, with its
// distance from the viewed ship, the nearest enemy's box marked, and an arrow at the view's edge
// towards the nearest enemy when the view shows none. Positions are view pixels (x right, y down).
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/vec_math.h"

namespace vnr5 {

class TTialo;

struct TargetBox {
  int32_t Slot = 0;
  double X = 0;  // the enemy's projected centre
  double Y = 0;
  double HalfSize = 0;  // of the square box (pixels)
  double Distance = 0;  // from the viewed ship (world units)
  bool Nearest = false;
};

struct EdgeArrow {
  double X = 0;  // the tip, inside the view's edge
  double Y = 0;
  double DirectionX = 0;  // unit direction from the view's middle towards the enemy
  double DirectionY = 0;
};

struct TargetMarks {
  std::vector<TargetBox> Boxes;  // in slot order
  std::optional<EdgeArrow> Arrow;
  int32_t NearestSlot = 0;  // 0 without a living enemy
};

// A box reaches this share of the ship's hit radius out from its centre, which hugs the hull, and
// holds between these half sizes whatever the distance (pixels).
inline constexpr double kBoxRadiusShare = 0.35;
inline constexpr double kLeastBoxHalf = 7;
inline constexpr double kMostBoxHalf = 80;
// The arrow's tip stays this far inside the view's edge (pixels).
inline constexpr double kArrowMargin = 28;

// The marks of the living enemy ships of the world for a view of width x height pixels drawn with
// `view` and `projection`, distances from `viewed`.
TargetMarks FindTargetMarks(const TTialo& viewed, const Mat4& view, const Mat4& projection,
                            int32_t width, int32_t height);

}  // namespace vnr5
