// What the pointer's motion over a frame turns.
#include "input/mouse_flight.h"

#include <gtest/gtest.h>

#include "input/pad_routing.h"

namespace vnr5 {
namespace {

// The share is the distance times the sensitivity over 100, held at 1: 10 x 5 gives 0.5, while 40
// x 5 would give 2 and gives 1. A negative dy puts the nose down.
TEST(MouseFlight, TheMotionOverAFrameTurnsInProportionUpToAWholeStep) {
  struct Case {
    int dx;
    int dy;
    int sensitivity;
    ControlAction action;
    float share;
  };
  const Case cases[] = {
      {-10, 0, 5, ControlAction::TurnLeft, 0.5f}, {40, 0, 5, ControlAction::TurnRight, 1.0f},
      {0, -4, 5, ControlAction::NoseDown, 0.2f},  {0, 20, 5, ControlAction::NoseUp, 1.0f},
      {3, 0, 20, ControlAction::TurnRight, 0.6f}, {0, -1, 100, ControlAction::NoseDown, 1.0f},
      {-1, 0, 1, ControlAction::TurnLeft, 0.01f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.dx << " " << c.dy << " at " << c.sensitivity);
    // A new router for each row, since a router reports only what differs from its last update.
    PadRouter router;
    const std::vector<PadChange> changes =
        router.Update(MouseStickBindings(), MouseStick(c.dx, c.dy, c.sensitivity));
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].Action, c.action);
    EXPECT_FLOAT_EQ(changes[0].Share, c.share);
  }
  PadRouter still;
  // Without motion nothing differs from rest, so even the highest sensitivity gives no change.
  EXPECT_TRUE(still.Update(MouseStickBindings(), MouseStick(0, 0, 100)).empty());
}

}  // namespace
}  // namespace vnr5
