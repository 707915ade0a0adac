// The pilot aids' marks on the enemies in a view: a box on every enemy the view shows, with its
// distance from the viewed ship written beside it where the crowd leaves room, the nearest
// enemy's box marked, and an arrow at the view's edge towards the nearest enemy, its distance
// behind it, when the view shows none. Positions are view pixels (x right, y down); sizes grow
// with the view (shell/aid_sizes.h).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/vec_math.h"
#include "shell/label_placement.h"

namespace vnr5 {

class Body;

struct TargetBox {
  int32_t Slot = 0;
  double X = 0;  // the enemy's projected centre
  double Y = 0;
  double HalfSize = 0;  // of the square box (pixels)
  double Distance = 0;  // from the viewed ship (world units)
  bool Nearest = false;
  // Where the distance is written; none when the crowd leaves it no room.
  std::optional<ViewRect> Label;
};

struct EdgeArrow {
  double X = 0;  // the tip, inside the view's edge
  double Y = 0;
  double DirectionX = 0;  // unit direction from the view's middle towards the enemy
  double DirectionY = 0;
  double Length = 0;    // from the tip back to the base (pixels)
  double Width = 0;     // of the base
  double Distance = 0;  // of the nearest enemy from the viewed ship (world units)
  // Where the distance is written: behind the base, towards the view's middle.
  ViewRect Label;
};

struct TargetMarks {
  std::vector<TargetBox> Boxes;  // in slot order
  std::optional<EdgeArrow> Arrow;
  int32_t NearestSlot = 0;  // 0 without a living enemy
};

// The box `body` takes in a view of width x height pixels drawn with `view` and `projection`
// (kBoxRadiusShare of its hit radius round its centre, unbounded); none when it is not in front.
std::optional<ViewRect> BodyBoxInView(const Body& body, const Mat4& view, const Mat4& projection,
                                      int32_t width, int32_t height);

// The text a distance (world units) is written as.
std::string DistanceText(double distance);

// The marks of the living enemy ships of the world for a view of width x height pixels drawn with
// `view` and `projection`, distances from `viewed`. The distance labels keep clear of `keepClear`
// (the viewed ship and its numbers), of each other and of the boxes of nearer enemies; the
// nearest enemy's label is placed first.
TargetMarks FindTargetMarks(const Body& viewed, const Mat4& view, const Mat4& projection,
                            int32_t width, int32_t height, std::span<const ViewRect> keepClear);

}  // namespace vnr5
