/*
 * Checks the side panel pixel by pixel: buttons, speed needle, health bar, volume slider and text
 * boxes. A test changes the globals or the input struct, calls Update, then compares the texts the
 * fake canvas recorded and the pixels of the panel picture or of the window it is copied to. The
 * first update draws every element and later ones mostly what changed, so some checks depend on
 * the updates before them. The panel keeps its state between calls, which is why the fixture
 * resets the globals around each test.
 */
#include "shell/side_panel.h"

#include <gtest/gtest.h>

#include <functional>

#include "shell/settings.h"
#include "support/fake_canvas.h"
#include "world/game_state.h"
#include "world/sound_events.h"

namespace vnr5 {
namespace {

// A speed dial of W x H = 160 x 100 in a panel of 344 x 260, copied to (250, 10) of the window.
constexpr int32_t W = 160;
constexpr int32_t H = 100;
constexpr int32_t kDialColor = 0x202020;
constexpr int32_t kPanelX = 250;
constexpr int32_t kPanelY = 10;
constexpr int32_t kGreen = 0x003000;

class SidePanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGameState();
    ResetSoundEvents();
    ResetSidePanel();
    // The dial is made first: the elements are laid out from its size, and neither call below is
    // given W or H.
    SidePanel.SpeedDial.Init(W, H, 4);
    SidePanel.SpeedDial.FillRect(0, 0, W - 1, H - 1, kDialColor);
    RebuildSidePanel(345, 260, 1);
    SetPanelRects({kPanelX + 1, kPanelY + 1, 700, 400});
    window.Init(700, 400, 4);
    input.ScoreText = "1:10";
  }
  void TearDown() override {
    ResetSidePanel();
    ResetSoundEvents();
    ResetGameState();
    ResetSettings();
  }

  // Draws the panel and returns the texts drawn by this update.
  std::vector<std::string> Update() {
    canvas.Drawn.clear();
    DrawMenuPanel(input, window, kPanelX, kPanelY);
    std::vector<std::string> texts;
    for (const auto& call : canvas.Drawn) texts.push_back(call.Text);
    return texts;
  }
  int32_t Pixel(int32_t x, int32_t y) const { return SidePanel.Picture.GetPixel(x, y); }

  testing::FakeCanvas canvas;
  Bitmap window{BitmapGroup::Shell};
  MenuPanelInput input;
};

TEST_F(SidePanelTest, ElementsSitAtTheirRectanglesInTheWindow) {
  Game.ShowMode = false;
  SoundEvents.SoundOn = true;
  Game.Level = GameLevel::Easy;
  SetFpsBoxCaption("24 fps");
  Update();
  EXPECT_EQ(SidePanel.Picture.Width, 344);
  struct Case {
    const char* caption;
    PanelRect rect;
    int32_t back;
    int32_t border;
    int32_t text;
    int32_t size;
  };
  // Right and bottom are exclusive: Show covers columns 164 to 208, with its frame on 208 and
  // nothing at 209. Green marks what is switched on, and Help and About take Play's colour.
  const Case cases[] = {
      {"Show", {W + 4, 4, W + 49, 24}, 0, 0x808080, 0xB0B0B0, 10},
      {"Play", {W + 54, 4, W + 101, 24}, kGreen, 0x808080, 0xB0B0B0, 10},
      {"24 fps", {W + 105, 4, W + 181, 24}, 0, 0x808080, 0xB0B0B0, 10},
      {"Sound", {W + 4, 29, W + 49, 49}, kGreen, 0x808080, 0xB0B0B0, 10},
      {"Easy", {W + 56, 29, W + 101, 49}, kGreen, 0x808080, 0xB0B0B0, 10},
      {"nobody", {0, H + 12, W, H + 34}, 0, 0x808080, 0xD0D0D0, 11},
      {"Help", {W + 5, H + 12, W + 50, H + 34}, kGreen, 0x808080, 0xB0B0B0, 10},
      {"About", {W + 55, H + 12, W + 102, H + 34}, kGreen, 0x808080, 0xB0B0B0, 10},
      {"1:10", {0, H + 44, 45, H + 62}, 0, 0, 0xFFFFFF, 11},
  };
  ASSERT_EQ(canvas.Drawn.size(), std::size(cases));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    const auto* call = canvas.Find(c.caption);
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->X, c.rect.Left + 3);
    EXPECT_EQ(call->Y, c.rect.Top + 3);
    EXPECT_EQ(call->Font.PointSize, c.size);
    EXPECT_FALSE(call->Font.Style.Bold);
    EXPECT_EQ(call->Background, c.back);
    EXPECT_EQ(call->TextColor, c.text);
    // Frame on the outermost pixels, fill inside, all in the window at the panel's offset.
    const auto at = [&](int32_t x, int32_t y) { return window.GetPixel(kPanelX + x, kPanelY + y); };
    EXPECT_EQ(at(c.rect.Left, c.rect.Top), c.border);
    EXPECT_EQ(at(c.rect.Right - 1, c.rect.Bottom - 1), c.border);
    EXPECT_EQ(at(c.rect.Right - 2, c.rect.Bottom - 2), c.back);
    EXPECT_EQ(at(c.rect.Right, c.rect.Top + 1), 0) << "right edge is exclusive";
  }
}

TEST_F(SidePanelTest, NeedleStandsAtTheSpeedOnTheDial) {
  struct Case {
    double speed;
    int32_t x;
  };
  // Column = speed * 160 / 330, rounded to the nearest, with exact halves going to the even one:
  // 83.53125 gives 40.5 and lands on 40, 85.59375 gives 41.5 and lands on 42. At 330 the needle
  // stands on column 160, just past the dial's last column.
  const Case cases[] = {{165, W / 2}, {0, 0}, {100, 48}, {83.53125, 40}, {85.59375, 42}, {330, W}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.speed);
    input.HudSpeed = c.speed;
    Update();
    EXPECT_EQ(Pixel(c.x, 10), 0xFFFFFF);
    EXPECT_EQ(Pixel(c.x, H - 12), 0xFFFFFF);
    EXPECT_NE(Pixel(c.x, 9), 0xFFFFFF);
    EXPECT_NE(Pixel(c.x, H - 11), 0xFFFFFF);
    // The dial is copied afresh at every update, so the last needle is gone.
    EXPECT_NE(Pixel(c.x == 0 ? 1 : c.x - 1, 50), 0xFFFFFF);
  }
}

TEST_F(SidePanelTest, HealthBarColourAndLength) {
  struct Case {
    bool show;
    int32_t target;
    bool aim;
    double health;
    int32_t color;
    // Last filled column; the fill starts at column 1.
    int32_t last;
  };
  // Outside a Show game the colour ignores target and aim. In one, a good aim wins over a target,
  // and a target over the plain colour. Lengths: 50 ends at column 77, 100 at 156, and 250 is cut
  // off at 157.
  const Case cases[] = {
      {false, 5, true, 100, 0x0000A0, W - 4},  {true, 0, false, 100, 0x0000A0, W - 4},
      {true, 5, false, 100, 0x006800, W - 4},  {true, 0, true, 100, 0x0080F0, W - 4},
      {true, 5, true, 100, 0x0080F0, W - 4},   {false, 0, false, 50, 0x0000A0, 77},
      {false, 0, false, 250, 0x0000A0, W - 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.show << " " << c.target << " " << c.aim << " " << c.health);
    Game.ShowMode = c.show;
    input.HudTarget = c.target;
    input.HudAimOk = c.aim;
    input.HudHealth = c.health;
    Update();
    EXPECT_EQ(Pixel(1, H + 1), c.color);
    EXPECT_EQ(Pixel(c.last, H + 4), c.color);
    EXPECT_EQ(Pixel(c.last + 1, H + 1), 0);
    EXPECT_EQ(Pixel(0, H + 1), 0);
    EXPECT_EQ(Pixel(5, H), 0);
    EXPECT_EQ(Pixel(5, H + 5), 0);
  }
  input.HudHealth = 0;
  Update();
  EXPECT_EQ(Pixel(1, H + 1), 0);
}

TEST_F(SidePanelTest, SliderThumbFollowsTheVolume) {
  struct Case {
    double volume;
    bool soundOn;
    int32_t left;
    int32_t track;
  };
  // Left edge = volume * 160 / 50, so 10 gives 32 and 49.5 gives 158.4, which becomes 158; results
  // outside 0 to 160 are clamped, as for -3 and 75. With the sound off the colour is darker, but
  // the position still follows the volume.
  const Case cases[] = {
      {10, true, 32, 0x808000},     {25, true, 80, 0x808000},   {0, false, 0, 0x404000},
      {49.5, false, 158, 0x404000}, {12.5, true, 40, 0x808000}, {-3, true, 0, 0x808000},
      {75, true, W, 0x808000},
  };
  const int32_t top = H + 37;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.volume);
    SoundEvents.SoundVolume = c.volume;
    SoundEvents.SoundOn = c.soundOn;
    Update();
    EXPECT_EQ(SidePanel.SliderThumb, (PanelRect{c.left, top, c.left + 6, top + 7}));
    EXPECT_EQ(Pixel(c.left, top), c.track);
    EXPECT_EQ(Pixel(c.left + 5, top + 6), c.track);
    if (c.left + 6 < W) {
      EXPECT_EQ(Pixel(c.left + 6, top), 0);
    }
    if (c.left > 0) {
      EXPECT_EQ(Pixel(c.left - 1, top + 1), 0);
    }
    // The track: the slider without its two top and two bottom rows.
    const int32_t far = c.left > W / 2 ? 2 : W - 2;
    // The column is taken from the side away from the thumb, which is the full seven rows high and
    // would hide the track's height.
    EXPECT_EQ(Pixel(far, top + 1), 0);
    EXPECT_EQ(Pixel(far, top + 2), c.track);
    EXPECT_EQ(Pixel(far, top + 4), c.track);
    EXPECT_EQ(Pixel(far, top + 5), 0);
  }
}

TEST_F(SidePanelTest, DamagedShipRedrawsEverythingAtEveryUpdate) {
  struct Case {
    double health;
    bool fullRedraw;
  };
  // Health strictly between 0 and 100 counts as damage; 0 and 100 do not.
  const Case cases[] = {{50, true}, {99.5, true}, {0, false}, {100, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.health);
    input.HudHealth = c.health;
    // Setting the rectangles makes the next update a full one, so every case starts from a
    // complete panel and the second update shows the damage rule alone.
    SetPanelRects({});
    EXPECT_EQ(Update().size(), 9u);
    // A stray pixel beside every element.
    SidePanel.Picture.SetPixel(300, 200, 0x00FFFF);
    const auto texts = Update();
    EXPECT_EQ(texts.size(), c.fullRedraw ? 9u : 0u);
    // Only a full redraw clears the picture; a partial one leaves the pixels between the elements
    // as they were.
    EXPECT_EQ(Pixel(300, 200), c.fullRedraw ? 0 : 0x00FFFF);
  }
}

TEST_F(SidePanelTest, PlayGreenReachesHelpAndAboutOnlyWhenTheyAreRedrawn) {
  Game.ShowMode = false;
  Update();
  const int32_t playInside = Pixel(W + 99, 22);
  const int32_t helpInside = Pixel(W + 48, H + 32);
  EXPECT_EQ(playInside, kGreen);
  EXPECT_EQ(Pixel(W + 47, 22), 0) << "Show";
  EXPECT_EQ(helpInside, kGreen);

  Game.ShowMode = true;
  EXPECT_EQ(Update(), (std::vector<std::string>{"Show", "Play"}));
  EXPECT_EQ(Pixel(W + 47, 22), kGreen);
  EXPECT_EQ(Pixel(W + 99, 22), 0);
  EXPECT_EQ(Pixel(W + 48, H + 32), kGreen) << "Help keeps its colour until it is redrawn";

  // The mode change marked Show and Play alone. Marking Help by hand makes it pick up Play's
  // present colour, black, while About still shows the green from the first update.
  SidePanel.HelpButton.Dirty = true;
  EXPECT_EQ(Update(), (std::vector<std::string>{"Help"}));
  EXPECT_EQ(Pixel(W + 48, H + 32), 0);
  EXPECT_EQ(Pixel(W + 100, H + 32), kGreen) << "About";
}

TEST_F(SidePanelTest, ElementsRedrawWhenTheirStateChanges) {
  Update();
  EXPECT_TRUE(Update().empty());
  struct Case {
    const char* what;
    std::function<void()> change;
    std::vector<std::string> redrawn;
  };
  // The changes add up, so the order counts: the sound stays off to the end, and the number 17 is
  // still set when the last case shows that Assist 0 hides it.
  const Case cases[] = {
      {"sound off", [] { SoundEvents.SoundOn = false; }, {"Sound"}},
      {"easy on", [] { Game.Level = GameLevel::Easy; }, {"Easy"}},
      {"cadet, as green as Easy", [] { Game.Level = GameLevel::Cadet; }, {"Cadet"}},
      {"normal", [] { Game.Level = GameLevel::Normal; }, {"Easy"}},
      {"score", [this] { input.ScoreText = "1:9"; }, {"1:9"}},
      {"log on", [this] { input.CurrentName = "Ada"; }, {"Ada"}},
      {"log off", [this] { input.CurrentName.clear(); }, {"nobody"}},
      {"volume", [] { SoundEvents.SoundVolume = 30; }, {}},
      {"a battle drawn from the clock runs", [] { Game.GameMode = kModeRunning; }, {}},
      {"a numbered battle runs",
       [] {
         Game.GameNumber = 17;
         Game.RandomGame = false;
       },
       {"Battle 17"}},
      {"it ends: the number is cleared", [] { Game.GameMode = kModeEnded; }, {""}},
      {"with the aids off no number",
       [] {
         Settings.Assist = 0;
         Game.GameMode = kModeRunning;
       },
       {}},
  };
  for (const auto& c : cases) {
    c.change();
    EXPECT_EQ(Update(), c.redrawn) << c.what;
    // The second update finds the new state already remembered, so one change costs one redraw.
    EXPECT_TRUE(Update().empty()) << c.what;
  }
  // The slider shows the new volume and the Sound switch without being marked.
  EXPECT_EQ(SidePanel.SliderThumb.Left, 96);
  // The thumb is at 30 * 160 / 50 = 96, in the darker colour because the first case switched the
  // sound off.
  EXPECT_EQ(Pixel(96, H + 37), 0x404000);
  SetFpsBoxCaption("31 fps");
  EXPECT_EQ(Update(), (std::vector<std::string>{"31 fps"}));
}

TEST_F(SidePanelTest, WildValuesAndTinyPicturesDrawSafely) {
  input.HudHealth = 50;
  // Far beyond what an int32_t holds, so such values must be limited before they become pixel
  // positions.
  input.HudSpeed = 1e12;
  for (const int32_t dial : {W, 0}) {
    SCOPED_TRACE(dial);
    SoundEvents.SoundVolume = dial == 0 ? -1e12 : 1e12;
    SidePanel.SpeedDial.Init(dial, dial, 4);
    // The 20 x 10 picture is smaller than the 160 x 160 dial of the first round; in the second
    // round the dial has no pixels at all.
    RebuildSidePanel(20, 10, 1);
    SetPanelRects({});
    window.Init(700, 400, 4);
    Update();
    // Nothing reaches the window outside the panel's 20 x 10 pixels.
    EXPECT_EQ(window.GetPixel(kPanelX + 20, kPanelY), 0);
    EXPECT_EQ(window.GetPixel(kPanelX, kPanelY + 10), 0);
  }
}

}  // namespace
}  // namespace vnr5
