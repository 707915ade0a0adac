// The window's layout at every size it allows: the side panel holds every element around the
// speed dial, between the second view and the map panel, while the start size stays as designed.
#include "shell/view_layout.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/graphics_state.h"
#include "shell/settings.h"
#include "shell/side_panel.h"
#include "support/current_folder.h"
#include "support/message_box_recorder.h"
#include "support/temp_folder.h"
#include "world/game_state.h"

namespace vnr5 {
namespace {

class ViewLayoutTest : public ::testing::Test {
 protected:
  ViewLayoutTest() : current_(folder_.File("")) {}
  ~ViewLayoutTest() override {
    ResetViewLayout();
    ResetSidePanel();
    ResetGraphics();
    ResetGameState();
    ResetSettings();
  }

  static void WriteSpeedDial(int32_t width, int32_t height) {
    Bitmap dial{BitmapGroup::Shell};
    dial.Init(width, height, 4);
    ASSERT_TRUE(dial.SaveToFile(kSpeedDialFileName));
  }
  // Lays the window out and draws the panel once, which places the buttons drawn on demand.
  static void LayOut(int32_t width, int32_t height) {
    LayoutViews(width, height);
    MenuPanelInput input;
    input.ScoreText = "1:10";
    DrawMenuPanel(input, Layout.BackSurface, Layout.SidePanelX, Layout.SidePanelY);
  }

 private:
  testing::TempFolder folder_;
  testing::CurrentFolder current_;
};

TEST_F(ViewLayoutTest, EveryPanelElementFitsAtEverySizeTheWindowAllows) {
  // The game's own speed dial.
  WriteSpeedDial(164, 84);
  const int32_t sizes[][2] = {{kMinClientWidth, kMinClientHeight},
                              {kMinClientWidth, kStartClientHeight},
                              {kStartClientWidth, kMinClientHeight},
                              {1100, 620},
                              {kStartClientWidth - 1, kStartClientHeight - 1},
                              {kStartClientWidth, kStartClientHeight},
                              {1920, 1080},
                              {1600, 1000},
                              {2 * kStartClientWidth, 2 * kStartClientHeight},
                              {1888, 984},
                              {3840, 2160}};
  for (const auto& size : sizes) {
    const std::string label = std::to_string(size[0]) + "x" + std::to_string(size[1]);
    LayOut(size[0], size[1]);
    const SidePanelState& s = SidePanel;
    for (const PanelRect& rect :
         {s.ShowButton.Rect, s.PlayButton.Rect, s.FpsBox.Rect, s.SoundButton.Rect,
          s.EasyButton.Rect, s.PlayerLabel.Rect, s.HelpButton.Rect, s.AboutButton.Rect,
          s.ScoreLabel.Rect, s.VolumeSlider.Rect, s.HealthBar}) {
      // Each element's inside, within its one-pixel frame, lies on the panel. (Panel pictures
      // are a multiple of four pixels wide: without the pilot aids the fps box's right frame
      // line falls one column past the panel at the start size too.)
      EXPECT_LE(rect.Right - 1, s.Picture.Width) << label;
      EXPECT_LE(rect.Bottom - 1, s.Picture.Height) << label;
    }
    // The whole panel lies above the map panel's frame and inside the area clicks reach.
    EXPECT_LT(Layout.SidePanelY + s.Picture.Height, Layout.MapY - 1) << label;
    EXPECT_LE(s.HitArea.Top + s.Picture.Height - 1, s.HitArea.Bottom) << label;
  }
}

TEST(PanelScale, GrowsWithTheSmallerRatioToTheStartSizeAndNeverShrinks) {
  struct Case {
    int32_t width;
    int32_t height;
    double scale;
  };
  const Case cases[] = {
      {kStartClientWidth, kStartClientHeight, 1},
      {2 * kStartClientWidth, 2 * kStartClientHeight, 2},
      {kMinClientWidth, kMinClientHeight, 1},
      {1600, 1000, 1600.0 / kStartClientWidth},
      {1400, 700, 700.0 / kStartClientHeight},
      {3840, 2160, 3840.0 / kStartClientWidth},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(PanelScaleFor(c.width, c.height), c.scale) << c.width << "x" << c.height;
  }
}

TEST_F(ViewLayoutTest, TwiceTheStartSizeDrawsThePanelAtTwiceItsSize) {
  WriteSpeedDial(164, 84);
  const auto rects = [] {
    const SidePanelState& s = SidePanel;
    return std::vector<PanelRect>{s.ShowButton.Rect,   s.PlayButton.Rect,  s.FpsBox.Rect,
                                  s.SoundButton.Rect,  s.EasyButton.Rect,  s.PlayerLabel.Rect,
                                  s.HelpButton.Rect,   s.AboutButton.Rect, s.ScoreLabel.Rect,
                                  s.VolumeSlider.Rect, s.HealthBar};
  };
  LayOut(kStartClientWidth, kStartClientHeight);
  std::vector<PanelRect> doubled = rects();
  for (PanelRect& r : doubled) r = {2 * r.Left, 2 * r.Top, 2 * r.Right, 2 * r.Bottom};
  // The health bar ends one pixel short of the dial's right edge at every scale.
  doubled.back().Right += 1;
  const int32_t fontSize = SidePanel.PlayButton.FontSize;

  LayOut(2 * kStartClientWidth, 2 * kStartClientHeight);
  EXPECT_EQ(rects(), doubled);
  EXPECT_EQ(SidePanel.PlayButton.FontSize, 2 * fontSize);
  EXPECT_EQ(SidePanel.Dial.Width, 2 * 164);
  EXPECT_EQ(SidePanel.Dial.Height, 2 * 84);
  // Clicks are tested against the same rectangles, from the panel's place on the window.
  EXPECT_EQ(SidePanel.HitArea.Left, Layout.SidePanelX + 1);
}

TEST_F(ViewLayoutTest, WithThePilotAidsOnEveryFrameAndTheFpsBoxLieInsideTheWindow) {
  WriteSpeedDial(164, 84);
  const int32_t sizes[][2] = {{kStartClientWidth, kStartClientHeight},
                              {kMinClientWidth, kMinClientHeight},
                              {1600, 1000},
                              {2 * kStartClientWidth, 2 * kStartClientHeight}};
  for (const auto& size : sizes) {
    const std::string label = std::to_string(size[0]) + "x" + std::to_string(size[1]);
    LayOut(size[0], size[1]);
    const ViewLayoutState& l = Layout;
    // The frames' right lines stand one column right of their boxes.
    EXPECT_LT(l.SecondOffsetX + l.SecondBoxWidth, size[0]) << label;
    EXPECT_LT(l.MapX + l.Sizes.SideWidth - 2, size[0]) << label;
    EXPECT_LE(l.SidePanelX + SidePanel.Picture.Width, size[0]) << label;
    EXPECT_LE(SidePanel.FpsBox.Rect.Right, SidePanel.Picture.Width) << label;
    // The main view ends before the side column begins.
    EXPECT_LE(l.MainOffsetX + l.Sizes.MainWidth, l.SidePanelX) << label;
  }
  LayOut(kStartClientWidth, kStartClientHeight);
  EXPECT_EQ(Layout.Sizes.SideWidth, 348);
  EXPECT_EQ(Layout.Sizes.MainWidth, 883);
}

TEST_F(ViewLayoutTest, TheStartSizeKeepsItsDesignedGeometry) {
  WriteSpeedDial(164, 84);
  // Without the pilot aids the game's original geometry, cut edges and all.
  Settings.Assist = 0;
  LayOut(kStartClientWidth, kStartClientHeight);
  const ViewSizes& s = Layout.Sizes;
  EXPECT_EQ(s.SideWidth, 345);
  EXPECT_EQ(s.MainWidth, 887);
  EXPECT_EQ(s.MainHeight, 668);
  EXPECT_EQ(s.SecondHeight, 259);
  EXPECT_EQ(Layout.SecondRect, (GfxRect{0, 0, 339, 257}));
  EXPECT_EQ(Layout.MapY, 409);
  EXPECT_EQ(SidePanel.Picture.Height, 146);
}

// A speed-dial picture far too large for the window is cut, as before, and never makes a view or
// panel empty or negative.
TEST_F(ViewLayoutTest, AHugeSpeedDialLeavesEveryViewItsLeastSize) {
  WriteSpeedDial(900, 700);
  LayOut(kMinClientWidth, kMinClientHeight);
  const ViewSizes& s = Layout.Sizes;
  EXPECT_EQ(s.SideWidth, kMinClientWidth / 2);
  EXPECT_EQ(s.SecondHeight, kLeastSecondHeight);
  EXPECT_GT(Layout.SecondRect.Right, 0);
  EXPECT_GT(Layout.SecondRect.Bottom, 0);
  EXPECT_GT(SidePanel.Picture.Height, 0);
}

TEST_F(ViewLayoutTest, ASpeedDialThatCannotLoadIsToldOnce) {
  struct Case {
    std::string bytes;  // none: the file is missing
    std::string why;
  };
  const Case cases[] = {
      {"", "cannot open \"kilometraj.bmp\": No such file or directory"},
      {"BM", "\"kilometraj.bmp\": BMP: "},
  };
  for (const auto& c : cases) {
    std::filesystem::remove(kSpeedDialFileName);
    if (!c.bytes.empty()) std::ofstream(kSpeedDialFileName) << c.bytes;
    ResetApplication();
    testing::MessageBoxRecorder recorder;
    LayOut(1232, 672);
    EXPECT_TRUE(Relayout(1000, 600));
    ASSERT_EQ(recorder.Texts.size(), 1u);
    EXPECT_TRUE(recorder.Texts[0].starts_with("Cannot use a picture: " + c.why))
        << recorder.Texts[0];
    EXPECT_TRUE(recorder.Texts[0].ends_with(". The speed dial is not drawn."));
  }
}

}  // namespace
}  // namespace vnr5
