// The render resolution of the 3D views: the automatic choice follows the achieved frame rate
// without swinging, a fixed setting is kept within its range, and the device's frame is made
// anew only when the size it should have changes.
#include "shell/render_scale.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/gfx_null_device.h"
#include "engine/graphics_state.h"
#include "shell/settings.h"
#include "shell/view_layout.h"

namespace vnr5 {
namespace {

TEST(RenderScale, EachMeasurementMovesTheAutomaticChoice) {
  struct Case {
    const char* what;
    AutomaticRenderScale now;
    int32_t achieved;
    int32_t wanted;
    AutomaticRenderScale next;
  };
  const Case cases[] = {
      {"short of nine tenths: a step down", {100, 0, 2}, 21, 24, {90, 100, 0}},
      {"a quarter of the rate: half the scale", {100, 0, 0}, 6, 24, {50, 100, 0}},
      {"two thirds: where the pixels would fit", {90, 0, 0}, 16, 24, {70, 90, 0}},
      {"nothing at all: the least", {80, 0, 0}, 0, 24, {50, 80, 0}},
      {"at the least scale it stays", {50, 60, 0}, 5, 24, {50, 60, 0}},
      {"nine tenths but short of the rate: held", {80, 0, 2}, 22, 24, {80, 0, 0}},
      {"keeping up: counted", {80, 0, 0}, 24, 24, {80, 0, 1}},
      {"the third in a row: a step up", {80, 0, 2}, 26, 24, {90, 0, 0}},
      {"full scale stays", {100, 0, 0}, 30, 24, {100, 0, 0}},
      {"back to a scale found too slow: waits", {70, 80, 2}, 26, 24, {70, 80, 3}},
      {"after a long wait: tried again", {70, 80, 29}, 26, 24, {80, 0, 0}},
      {"a step up short of the too slow one", {60, 80, 2}, 26, 24, {70, 80, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NextRenderScale(c.now, c.achieved, c.wanted), c.next) << c.what;
  }
}

TEST(RenderScale, TheAutomaticChoiceSettlesWhereTheMachineKeepsUp) {
  // A machine that holds the rate only at 70 percent and below, measured once a second.
  constexpr int32_t kWanted = 24;
  const auto achievedAt = [](int32_t percent) { return percent <= 70 ? 26 : 17; };
  AutomaticRenderScale scale;
  int32_t shortSeconds = 0;
  constexpr int32_t kSeconds = 300;
  for (int32_t second = 0; second < kSeconds; ++second) {
    const int32_t achieved = achievedAt(scale.Percent);
    if (achieved < kWanted) ++shortSeconds;
    scale = NextRenderScale(scale, achieved, kWanted);
  }
  EXPECT_EQ(scale.Percent, 70);
  // Two seconds to get down, then one short second for every retry of 80 percent.
  EXPECT_LE(shortSeconds, 3 + kSeconds / 30);
}

TEST(RenderScale, AFixedSettingIsUsedWithinItsRange) {
  const AutomaticRenderScale automatic{60, 0, 0};
  const std::pair<int32_t, int32_t> cases[] = {{0, 60}, {30, 50}, {75, 75}, {100, 100}, {1, 50}};
  for (const auto& [setting, used] : cases) {
    EXPECT_EQ(RenderScalePercent(setting, automatic), used) << setting;
  }
}

TEST(RenderScale, TheFrameIsAShareOfTheMainViewAndNeverEmpty) {
  EXPECT_EQ(RenderFrame(887, 668, 100), (GfxRect{0, 0, 887, 668}));
  EXPECT_EQ(RenderFrame(1151, 996, 50), (GfxRect{0, 0, 576, 498}));
  EXPECT_EQ(RenderFrame(1, 1, 50), (GfxRect{0, 0, 1, 1}));
}

class RenderScaleDevice : public ::testing::Test {
 protected:
  RenderScaleDevice() {
    Graphics.Device = &device_;
    Layout.Sizes.MainWidth = 1000;
    Layout.Sizes.MainHeight = 600;
    Graphics.SourceRect = {0, 0, 1000, 600};
  }
  ~RenderScaleDevice() override {
    ResetGraphics();
    ResetViewLayout();
    ResetSettings();
    ResetRenderScale();
  }
  RecordingGfxDevice device_;
};

TEST_F(RenderScaleDevice, TheFrameIsMadeAnewOnlyWhenItsSizeChanges) {
  Settings.RenderScale = 60;
  ApplyRenderScale();
  ApplyRenderScale();
  EXPECT_EQ(device_.Calls, (std::vector<std::string>{"ResizeFrame 600x360"}));
  EXPECT_EQ(Graphics.SourceRect, (GfxRect{0, 0, 600, 360}));
  // A frame the device refuses leaves the one it has.
  device_.FailOperation = "ResizeFrame";
  Settings.RenderScale = 80;
  ApplyRenderScale();
  EXPECT_EQ(Graphics.SourceRect, (GfxRect{0, 0, 600, 360}));
}

TEST_F(RenderScaleDevice, MeasurementsMoveTheFrameOnlyUnderTheAutomaticChoice) {
  Settings.ForceFramesPerSecond = 24;
  Settings.RenderScale = 100;
  MeasuredFrameRate(20);
  EXPECT_TRUE(device_.Calls.empty());
  Settings.RenderScale = kAutomaticRenderScale;
  MeasuredFrameRate(20);
  EXPECT_EQ(device_.Calls, (std::vector<std::string>{"ResizeFrame 900x540"}));
  // The wanted rate is the forced one as the frame loop uses it: 500 runs at 100.
  Settings.ForceFramesPerSecond = 500;
  MeasuredFrameRate(95);
  EXPECT_EQ(RenderScale.Automatic.Percent, 90);
  MeasuredFrameRate(89);
  EXPECT_EQ(RenderScale.Automatic.Percent, 80);
}

}  // namespace
}  // namespace vnr5
