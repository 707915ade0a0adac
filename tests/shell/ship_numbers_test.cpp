/*
 * Checks where the two lines of ship numbers land for a given ship box and view size. A table
 * drives PlaceShipNumbers through both sides, a larger view and an absent box, comparing text,
 * scale, side, gap and bounds; a second test covers a box that leaves no room on either side.
 */
#include "shell/ship_numbers.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/vector_font.h"
#include "shell/aid_sizes.h"
#include "world/body.h"

namespace vnr5 {
namespace {

TEST(ShipNumbers, StandBesideTheShipInsideTheViewAndClearOfIt) {
  struct Case {
    const char* where;
    int32_t width, height;
    std::optional<ViewRect> ship;
    bool leftOfShip;
  };
  // In the second case the box ends at 880 of 887, which leaves 7 pixels on the right, so the
  // numbers must go left.
  const Case cases[] = {
      {"Play's chase view", 887, 668, ViewRect{382, 459, 504, 581}, false},
      {"the ship at the right edge", 887, 668, ViewRect{800, 300, 880, 380}, true},
      {"a large view", 1331, 1002, ViewRect{573, 689, 757, 873}, false},
      {"no box", 887, 668, std::nullopt, false},
  };
  Body ship;
  ship.Health = 100;
  ship.AttachedCount = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    const ShipNumbers numbers = PlaceShipNumbers(ship, c.ship, c.width, c.height);
    EXPECT_EQ(numbers.Lines[0], "H 100");
    EXPECT_EQ(numbers.Lines[1], "R 2");
    const double scale = AidScale(c.height);
    EXPECT_DOUBLE_EQ(numbers.TextHeight, kShipTextHeight * scale);
    EXPECT_EQ(numbers.RightAligned, c.leftOfShip);
    const ViewRect& b = numbers.Block;
    // The block is as wide as its longest line, the five characters of "H 100".
    EXPECT_NEAR(b.Right - b.Left, VectorTextWidth(5, numbers.TextHeight), 1e-9);
    EXPECT_GE(b.Left, 0);
    EXPECT_GE(b.Top, 0);
    EXPECT_LE(b.Right, c.width);
    EXPECT_LE(b.Bottom, c.height);
    // Level with the ship's middle, kShipTextGap from its side.
    const ViewRect box =
        c.ship.value_or(ViewRect{c.width / 2.0, c.height / 2.0, c.width / 2.0, c.height / 2.0});
    // Equal sums mean equal middles: the first box gives 459 + 581 = 1040, a middle of 520.
    EXPECT_NEAR(b.Top + b.Bottom, box.Top + box.Bottom, 1e-9);
    const double gap = kShipTextGap * scale;
    EXPECT_NEAR(c.leftOfShip ? box.Left - b.Right : b.Left - box.Right, gap, 1e-9);
    EXPECT_FALSE(Overlaps(b, box));
  }
}

// A ship box larger than the view leaves the numbers inside the view, over the ship.
TEST(ShipNumbers, AShipFillingTheViewKeepsThemInside) {
  const ShipNumbers numbers = PlaceShipNumbers(Body(), ViewRect{-500, -500, 1500, 1500}, 887, 668);
  EXPECT_GE(numbers.Block.Left, 0);
  EXPECT_GE(numbers.Block.Top, 0);
  EXPECT_LE(numbers.Block.Right, 887);
  EXPECT_LE(numbers.Block.Bottom, 668);
}

}  // namespace
}  // namespace vnr5
