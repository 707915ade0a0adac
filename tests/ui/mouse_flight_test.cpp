// When the mouse steers, and what its motion over a frame turns.
#include "ui/mouse_flight.h"

#include <gtest/gtest.h>

#include "shell/frame_loop.h"
#include "shell/shell_host.h"
#include "ui/pad_routing.h"
#include "world/game_state.h"

namespace vnr5 {
namespace {

// Sets up the one state in which the mouse steers: a running battle, with mouse flight turned on
// over the default bindings. The tests change global shell and frame loop state, so the destructor
// puts each of those values back for the tests that follow.
class MouseFlight : public ::testing::Test {
 protected:
  MouseFlight() {
    ResetGameState();
    Game.GameMode = kModeRunning;
    on_.MouseFlight = true;
  }
  ~MouseFlight() override {
    ResetGameState();
    FrameLoop.Paused = false;
    Shell.VisibleMemo = ShellMemo::None;
    Shell.IdleHooksInstalled = true;
  }
  ControlBindings on_ = DefaultBindings();
};

TEST_F(MouseFlight, OnlyARunningUndecidedBattleInFrontWithNothingOverItTakesThePointer) {
  EXPECT_TRUE(MouseFlies(on_, true, true));
  EXPECT_FALSE(MouseFlies(DefaultBindings(), true, true)) << "off by default";
  EXPECT_FALSE(MouseFlies(on_, false, true)) << "another window in front";
  EXPECT_FALSE(MouseFlies(on_, true, false)) << "a pointer the program cannot move";
  const std::function<void(bool)> states[] = {
      [](bool set) { FrameLoop.Paused = set; },
      [](bool set) { Shell.VisibleMemo = set ? ShellMemo::Help : ShellMemo::None; },
      [](bool set) { Shell.IdleHooksInstalled = !set; },  // a dialog is open
      [](bool set) { Game.GameResult = set ? kResultLost : kResultOpen; },
      [](bool set) { Game.GameMode = set ? kModeEnded : kModeRunning; },
      [](bool set) { Game.GameMode = set ? kModeWaiting : kModeRunning; },
  };
  // Each state is set alone and then undone, and the second check proves that steering came back,
  // so a refusal at the next index can only come from that state.
  for (size_t i = 0; i < std::size(states); ++i) {
    states[i](true);
    EXPECT_FALSE(MouseFlies(on_, true, true)) << i;
    states[i](false);
    EXPECT_TRUE(MouseFlies(on_, true, true)) << i;
  }
}

TEST_F(MouseFlight, TheMotionOverAFrameTurnsInProportionUpToAWholeStep) {
  struct Case {
    int dx;
    int dy;
    ControlAction action;
    float share;
  };
  // With 5 as the last argument a motion of 20 makes a whole step: -10 gives 0.5 and -4 gives 0.2,
  // while 40 would give 2.0 and is held at 1.0. The sign picks the action, and the share is
  // positive either way.
  const Case cases[] = {
      {-10, 0, ControlAction::TurnLeft, 0.5f},
      {40, 0, ControlAction::TurnRight, 1.0f},
      {0, -4, ControlAction::NoseDown, 0.2f},
      {0, 20, ControlAction::NoseUp, 1.0f},
  };
  for (const Case& c : cases) {
    // A new router for each case, so that the single change expected comes from this motion alone.
    PadRouter router;
    const std::vector<PadChange> changes =
        router.Update(MouseStickBindings(), MouseStick(c.dx, c.dy, 5));
    ASSERT_EQ(changes.size(), 1u) << c.dx << " " << c.dy;
    EXPECT_EQ(changes[0].Action, c.action);
    EXPECT_FLOAT_EQ(changes[0].Share, c.share);
  }
  // No motion gives no change, even with 100 as the last argument.
  PadRouter still;
  EXPECT_TRUE(still.Update(MouseStickBindings(), MouseStick(0, 0, 100)).empty());
}

}  // namespace
}  // namespace vnr5
