// The viewed ship's health and rockets as the pilot aids write them: two short lines beside the
// ship's own box in the main view, where the player looks, clear of the ship. Positions are view
// pixels (x right, y down).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "shell/label_placement.h"

namespace vnr5 {

class Body;

struct ShipNumbers {
  std::array<std::string, 2> Lines;  // "H <health>", "R <rockets>"
  double TextHeight = 0;
  double LineStep = 0;  // from one line's top to the next
  // The block both lines take; each line starts at its left edge, or ends at its right edge when
  // the block stands left of the ship.
  ViewRect Block;
  bool RightAligned = false;
};

// The numbers of `ship` in a view of width x height pixels where the ship takes `shipBox`: right
// of the box and level with its middle, or left of it where the view's right edge leaves no room,
// kept inside the view. Without a box they stand right of the view's middle.
ShipNumbers PlaceShipNumbers(const Body& ship, const std::optional<ViewRect>& shipBox,
                             int32_t width, int32_t height);

}  // namespace vnr5
