// Placing the viewed ship's numbers.
#include "shell/ship_numbers.h"

#include <algorithm>

#include "engine/vector_font.h"
#include "shell/aid_sizes.h"
#include "world/body.h"

namespace vnr5 {

ShipNumbers PlaceShipNumbers(const Body& ship, const std::optional<ViewRect>& shipBox,
                             int32_t width, int32_t height) {
  const double scale = AidScale(height);
  ShipNumbers numbers;
  numbers.Lines = {"H " + std::to_string(ship.Health), "R " + std::to_string(ship.AttachedCount)};
  numbers.TextHeight = kShipTextHeight * scale;
  numbers.LineStep = numbers.TextHeight * 1.5;
  // The width comes from the longer line's character count, so one block holds both lines.
  const double blockWidth = VectorTextWidth(
      std::max(numbers.Lines[0].size(), numbers.Lines[1].size()), numbers.TextHeight);
  // One step down to the second line plus that line's own height: 2.5 text heights in all.
  const double blockHeight = numbers.LineStep + numbers.TextHeight;
  // Without a box, an empty one at the view's centre lets the same placement steps run.
  const ViewRect box =
      shipBox.value_or(ViewRect{width * 0.5, height * 0.5, width * 0.5, height * 0.5});
  const double gap = kShipTextGap * scale;
  // An exact fit stays right: in a view 800 wide with gap 10 and block 40, a box ending at 750
  // keeps it there, one ending at 751 sends it left.
  numbers.RightAligned = box.Right + gap + blockWidth > width;
  const double left = numbers.RightAligned ? box.Left - gap - blockWidth : box.Right + gap;
  const double top = (box.Top + box.Bottom - blockHeight) * 0.5;
  // Kept inside the view, a view too small for the block holding it at the top-left.
  const double x = std::max(0.0, std::min(left, width - blockWidth));
  const double y = std::max(0.0, std::min(top, height - blockHeight));
  numbers.Block = {x, y, x + blockWidth, y + blockHeight};
  return numbers;
}

}  // namespace vnr5
