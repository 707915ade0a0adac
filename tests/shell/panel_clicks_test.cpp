// The left mouse button on the side panel of a prepared game: what each element does, where its
// edges are, the volume slider's drag and the frame-rate question.
#include "shell/panel_clicks.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/message_box_recorder.h"
#include "support/shell_game.h"

namespace vnr5 {
namespace {

using testing::MessageBoxRecorder;
using Calls = std::vector<std::string>;

// Plays mouse events into the side panel's handlers and checks the global records they change,
// along with the calls that host_ logs. Presses arrive as client points, while moves and releases
// carry just a screen x, so the drag tests depend on where the window stands. A drag has a fixed
// order: a press on the thumb sets PanelClicks.DraggingVolume, moves then set the volume, and the
// release sets it a last time and clears the flag. Steps inside one test build on the state left
// by the steps before them.
class PanelClicksTest : public testing::ShellGame {
 protected:
  // A press on the panel point (x, y).
  void Press(int32_t x, int32_t y) { PanelButtonDown(ClientX(x), ClientY(y), host_); }
  // One pixel in from the left and top edges still hits when the rectangle is at least two pixels
  // wide and high.
  void PressInside(const PanelRect& r) { Press(r.Left + 1, r.Top + 1); }
  void Move(int32_t screenX) { PanelMouseMove(screenX, host_); }
  void Release(int32_t screenX) { PanelButtonUp(screenX, host_); }
  // The screen x that sets the volume to `offset` x 50 / (W - 6) with the window at kLeft.
  static int32_t SliderScreenX(int32_t offset) { return offset + kHitX + kLeft + 12; }

  // Takes effect once a test copies it to host_.Left; SliderScreenX adds it regardless.
  static constexpr int32_t kLeft = 40;
};

TEST_F(PanelClicksTest, ARectangleHoldsItsLeftAndTopEdgesButNotItsRightAndBottom) {
  const PanelRect r = SidePanel.SoundButton.Rect;
  ASSERT_EQ(r, (PanelRect{W + 4, 29, W + 49, 49}));
  struct Case {
    int32_t x;
    int32_t y;
    bool hit;
  };
  const Case cases[] = {
      {r.Left, r.Top, true},          {r.Right - 1, r.Bottom - 1, true},
      {r.Right, r.Top + 5, false},    {r.Left + 5, r.Bottom, false},
      {r.Left - 1, r.Top + 5, false}, {r.Left + 5, r.Top - 1, false},
  };
  for (const Case& c : cases) {
    // A hit leaves the sound off, so without this reset the first miss would find it off and fail.
    SoundEvents.SoundOn = true;
    Press(c.x, c.y);
    EXPECT_EQ(SoundEvents.SoundOn, !c.hit) << c.x << "," << c.y;
  }
}

TEST_F(PanelClicksTest, ClicksAreTestedOnePixelRightOfAndBelowWhereThePanelIsDrawn) {
  const PanelRect r = SidePanel.SoundButton.Rect;
  // The button's top-left pixel as drawn on the window misses; its bottom-right one hits.
  PanelButtonDown(kPanelX + r.Left, kPanelY + r.Top, host_);
  EXPECT_TRUE(SoundEvents.SoundOn);
  // Client x kPanelX + W + 49 is tested as panel x W + 48, the last column inside, and y 49 as 48.
  PanelButtonDown(kPanelX + r.Right, kPanelY + r.Bottom, host_);
  EXPECT_FALSE(SoundEvents.SoundOn);
}

TEST_F(PanelClicksTest, EachElementDoesItsJob) {
  // Before: a Show game waiting, Easy off, sound on; nobody logged on, nor in the Player List.
  PressInside(SidePanel.ShowButton.Rect);
  EXPECT_TRUE(Game.ShowMode);
  EXPECT_EQ(Game.GameMode, kModeRunning);
  EXPECT_TRUE(host_.Calls.empty());

  PressInside(SidePanel.PlayButton.Rect);
  // Nobody logs on in the list this time, so the Show game stays.
  EXPECT_TRUE(Game.ShowMode);
  EXPECT_EQ(host_.Calls, Calls{"ShowPlayerList (hooks off)"});
  host_.Calls.clear();

  // Cleared first, so that a mark left from earlier cannot pass for the one this press makes.
  SidePanel.SoundButton.Dirty = false;
  PressInside(SidePanel.SoundButton.Rect);
  EXPECT_FALSE(SoundEvents.SoundOn);
  EXPECT_TRUE(SidePanel.SoundButton.Dirty);

  host_.LogsOnInPlayerList = "Ann";
  PressInside(SidePanel.PlayerLabel.Rect);
  EXPECT_EQ(host_.Calls, Calls{"ShowPlayerList (hooks off)"});
  // The hooks are off while the list is open and must be back once it closes.
  EXPECT_TRUE(Shell.IdleHooksInstalled);
  EXPECT_EQ(FrameLoop.CurrentName, "Ann");
  host_.Calls.clear();

  Game.ShowMode = false;
  PressInside(SidePanel.EasyButton.Rect);
  EXPECT_EQ(Game.Level, GameLevel::Easy);
  EXPECT_FALSE(Game.ShowMode);
  EXPECT_EQ(Game.GameMode, kModeWaiting);
  EXPECT_EQ(World.At(2)->Level, 1);
  PressInside(SidePanel.EasyButton.Rect);
  // Presses go round Easy, Cadet, Normal. The ship in slot 2 has level 1 for the first two and 2
  // for Normal.
  EXPECT_EQ(Game.Level, GameLevel::Cadet);
  EXPECT_EQ(World.At(2)->Level, 1);
  PressInside(SidePanel.EasyButton.Rect);
  EXPECT_EQ(Game.Level, GameLevel::Normal);
  EXPECT_EQ(World.At(2)->Level, 2);
  EXPECT_TRUE(host_.Calls.empty());

  SidePanel.FpsBox.Dirty = false;
  PressInside(SidePanel.FpsBox.Rect);
  // The prompt offers the present rate, 24, and leaves the hooks on, unlike the Player List.
  EXPECT_EQ(host_.Calls, Calls{"AskValue Enter value | Frames/Sec (10-100): | 24 (hooks on)"});
  EXPECT_TRUE(SidePanel.FpsBox.Dirty);
  host_.Calls.clear();

  for (PanelButton* button : {&SidePanel.HelpButton, &SidePanel.AboutButton}) {
    const bool help = button == &SidePanel.HelpButton;
    button->Dirty = false;
    PressInside(button->Rect);
    EXPECT_EQ(Shell.VisibleMemo, help ? ShellMemo::Help : ShellMemo::About);
    EXPECT_FALSE(Shell.IdleHooksInstalled);
    EXPECT_TRUE(button->Dirty);
    HideMemos(host_);
  }
  EXPECT_EQ(host_.Calls, (Calls{"ShowMemo Help", "HideMemos", "ShowMemo About", "HideMemos"}));
}

TEST_F(PanelClicksTest, TheHeldThumbSetsTheVolumeWithinTheTrack) {
  host_.Left = kLeft;
  const int32_t w = W - 6;
  // Pressed beside the thumb, the slider does not follow the mouse.
  Press(SidePanel.SliderThumb.Right, SidePanel.SliderThumb.Top);
  // Right lies just outside the thumb, so that press starts no drag and the volume keeps its
  // starting 10.
  Move(SliderScreenX(77));
  EXPECT_EQ(SoundEvents.SoundVolume, 10);

  SidePanel.VolumeSlider.Dirty = false;
  PressInside(SidePanel.SliderThumb);
  EXPECT_TRUE(PanelClicks.DraggingVolume);
  EXPECT_TRUE(SidePanel.VolumeSlider.Dirty);
  struct Case {
    int32_t screenX;
    double volume;
  };
  // Offsets are held between 0 and w - 6: -500 counts as 0 and w + 500 as w - 6, so the volume
  // stays below 50.
  const Case cases[] = {
      {SliderScreenX(77), 77.0 * 50 / w},
      {SliderScreenX(0), 0},
      {SliderScreenX(-500), 0},
      {SliderScreenX(w - 6), (w - 6) * 50.0 / w},
      {SliderScreenX(w + 500), (w - 6) * 50.0 / w},
  };
  for (const Case& c : cases) {
    SidePanel.VolumeSlider.Dirty = false;
    Move(c.screenX);
    EXPECT_DOUBLE_EQ(SoundEvents.SoundVolume, c.volume) << c.screenX;
    EXPECT_TRUE(SidePanel.VolumeSlider.Dirty);
  }
  // The release sets the volume from its own x, without a move to 20 before it.
  Release(SliderScreenX(20));
  EXPECT_DOUBLE_EQ(SoundEvents.SoundVolume, 20.0 * 50 / w);
  EXPECT_FALSE(PanelClicks.DraggingVolume);
  Move(SliderScreenX(60));
  EXPECT_DOUBLE_EQ(SoundEvents.SoundVolume, 20.0 * 50 / w);
}

TEST_F(PanelClicksTest, ASliderWithoutRoomForItsThumbSetsNothing) {
  // Taking 6 off these widths gives a scale of -6, 0 and 6, and taking off the thumb's 6 again
  // leaves no travel. Width 6 would otherwise divide by zero.
  for (int32_t width : {0, 6, 12}) {
    SidePanel.VolumeSlider.Rect = {0, H + 37, width, H + 44};
    // Set by hand, since no press on a thumb comes first.
    PanelClicks.DraggingVolume = true;
    Move(SliderScreenX(3));
    Release(SliderScreenX(1000));
    EXPECT_EQ(SoundEvents.SoundVolume, 10) << width;
  }
}

TEST_F(PanelClicksTest, TheFrameRateIsAWholeNumberFromTenToAHundred) {
  struct Case {
    std::optional<std::string> answer;  // none cancels
    int rate;
    bool refused;
  };
  // Whole numbers outside the range are moved to its nearer end without a message: 5 gives 10 and
  // 250 gives 100. Text that is no number, or too long for one, is refused and keeps 24.
  const Case cases[] = {
      {std::nullopt, 24, false},
      {"50", 50, false},
      {" 30 ", 30, false},
      {"+40", 40, false},
      {"5", 10, false},
      {"-7", 10, false},
      {"250", 100, false},
      {"abc", 24, true},
      {"", 24, true},
      {"12x", 24, true},
      {"99999999999999999999", 24, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer.value_or("(cancelled)"));
    MessageBoxRecorder messages;
    Settings.ForceFramesPerSecond = 24;
    host_.Answer = c.answer;
    AskFramesPerSecond(host_);
    EXPECT_EQ(Settings.ForceFramesPerSecond, c.rate);
    EXPECT_EQ(messages.Texts.size(), c.refused ? 1u : 0u);
  }
}

}  // namespace
}  // namespace vnr5
