// Pad reads under the bindings: dead zones, inversion, shares and the changes they give.
#include "input/pad_routing.h"

#include <gtest/gtest.h>

#include "input/pad_inputs.h"

namespace vnr5 {
namespace {

// Indexes into PadState::Axes, which the inputs named leftx and lefttrigger read.
constexpr int kLeftX = 0;
constexpr int kLeftTrigger = 4;

// Gives a connected pad with one axis moved. Connected has to be set, because a pad without it
// counts as untouched whatever its axes say.
PadState Stick(int axis, float value) {
  PadState pad;
  pad.Connected = true;
  pad.Axes[axis] = value;
  return pad;
}

// The default dead zone is 0.25 and what lies beyond is stretched to the full range: 0.625 gives
// (0.625 - 0.25) / 0.75 = 0.5, and 0.25 itself still gives 0. Travel the other way gives 0, not a
// negative share.
TEST(PadRouting, AnAxisHalfCountsBeyondItsDeadZoneInProportion) {
  struct Case {
    const char* input;
    float value;
    bool invert;
    float share;
  };
  const Case cases[] = {
      {"leftx-", -1.0f, false, 1.0f},   {"leftx-", -0.25f, false, 0.0f},
      {"leftx-", -0.625f, false, 0.5f}, {"leftx+", -1.0f, false, 0.0f},
      {"leftx+", -1.0f, true, 1.0f},    {"leftx-", 1.0f, true, 1.0f},
      {"leftx-", -0.2f, false, 0.0f},
  };
  const ControlBindings defaults = DefaultBindings();
  for (const Case& c : cases) {
    ControlBindings b = defaults;
    // Inversion swaps the halves, so leftx+ answers to -1 with a full share.
    b.Axes[kLeftX].Invert = c.invert;
    EXPECT_FLOAT_EQ(PadShare(b, Stick(kLeftX, c.value), c.input), c.share)
        << c.input << " " << c.value << (c.invert ? " inverted" : "");
  }
  PadState gone = Stick(kLeftX, -1.0f);
  gone.Connected = false;
  EXPECT_EQ(PadShare(defaults, gone, "leftx-"), 0.0f);
}

TEST(PadRouting, TriggersAndButtonsPressOnceAndLetGoOnce) {
  PadRouter router;
  const ControlBindings b = DefaultBindings();
  PadState pad = Stick(kLeftTrigger, 0.9f);
  pad.Buttons[0] = true;  // a: the gun
  const std::vector<PadChange> pressed = router.Update(b, pad);
  ASSERT_EQ(pressed.size(), 2u);
  EXPECT_EQ(pressed[0].Action, ControlAction::Slower);
  EXPECT_EQ(pressed[1].Action, ControlAction::Gun);
  pad.Axes[kLeftTrigger] = 1.0f;
  EXPECT_TRUE(router.Update(b, pad).empty()) << "a trigger held further is no new press";
  // A pad state with nothing pushed lets go of both held actions, each told by one change with
  // share 0.
  const std::vector<PadChange> released = router.Update(b, PadState{});
  ASSERT_EQ(released.size(), 2u);
  EXPECT_EQ(released[0].Share, 0.0f);
  EXPECT_EQ(released[1].Share, 0.0f);
}

// Half way is measured on the raw axis, without the dead zone: 0.4 gives no input and 0.6 does. A
// button wins even over a stick pushed all the way.
TEST(PadRouting, TheInputPushedIsAButtonFirstThenAnAxisHalfPastHalfWay) {
  struct Case {
    PadState pad;
    const char* input;
  };
  PadState buttonAndStick = Stick(kLeftX, -1.0f);
  buttonAndStick.Buttons[6] = true;
  PadState unplugged = Stick(kLeftX, -1.0f);
  unplugged.Connected = false;
  const Case cases[] = {
      {Stick(kLeftX, -0.4f), ""},
      {Stick(kLeftX, -0.6f), "leftx-"},
      {Stick(kLeftTrigger, 0.7f), "lefttrigger+"},
      {buttonAndStick, "start"},
      {unplugged, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(PushedPadInput(c.pad), c.input);
}

TEST(PadRouting, ATurnFollowsTheStickAndForgettingPressesAgain) {
  PadRouter router;
  const ControlBindings b = DefaultBindings();
  const float travel[] = {-0.625f, -1.0f, -1.0f, 0.0f};
  // Changes expected for each step of travel: the share goes to 0.5, then to 1, stays there, and
  // falls to 0. Unlike the trigger held further above, a turn is told again when its share grows.
  const std::vector<size_t> changes = {1, 1, 0, 1};
  for (size_t i = 0; i < std::size(travel); ++i) {
    const std::vector<PadChange> got = router.Update(b, Stick(kLeftX, travel[i]));
    ASSERT_EQ(got.size(), changes[i]) << i;
    for (const PadChange& change : got) EXPECT_EQ(change.Action, ControlAction::TurnLeft);
  }
  router.Update(b, Stick(kLeftX, -1.0f));
  // With its memory gone, the router takes the stick, though still held in the same place, for a
  // new press.
  router.Forget();
  EXPECT_EQ(router.Update(b, Stick(kLeftX, -1.0f)).size(), 1u);
}

}  // namespace
}  // namespace vnr5
