// Draws the map panel, the side panel and the status texts of a 1232 x 672 window and saves them
// as BMP files for a person to look at, with text drawn by the Qt canvas.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/world_box.h"
#include "framework/numbers.h"
#include "platform/qt/qt_canvas.h"
#include "shell/map_counters.h"
#include "shell/side_panel.h"
#include "shell/status_text.h"
#include "world/game_state.h"
#include "world/world_map.h"

namespace vnr5 {
namespace {

// The window's layout for a client area of 1232 x 672.
constexpr int32_t kClientWidth = 1232;
constexpr int32_t kClientHeight = 672;
constexpr int32_t kMainHeight = kClientHeight - 4;
const int32_t kSideWidth = RoundHalfEven(kClientWidth * 0.28);
const int32_t kMainWidth = kClientWidth - kSideWidth;
const int32_t kSecondHeight = RoundHalfEven(1.0 * kSideWidth * kMainHeight / kMainWidth - 1);

constexpr int32_t kFrameColor = 0xD0D0D0;
constexpr int32_t kPlayerColor = 0x40FF40;
constexpr int32_t kEnemyColor = 0x4040FF;
constexpr int32_t kCameraColor = 0xFFFF00;

std::string PictureFile(const std::string& name) {
  std::filesystem::create_directories(VNR5_PICTURES_DIR);
  return std::string(VNR5_PICTURES_DIR) + "/" + name;
}

// A dial of 160 x 80 pixels: a dark face with a tick every 30 units of its 0..330 scale.
void MakeSpeedDial(BMFast& dial) {
  dial.Init(160, 80, 4);
  dial.FillRect(0, 0, dial.Width - 1, dial.Height - 1, 0x302018);
  for (int32_t speed = 0; speed <= 330; speed += 30) {
    const int32_t x = std::min(RoundHalfEven(dial.Width * speed / 330.0), dial.Width - 1);
    const int32_t length = speed % 90 == 0 ? 16 : 8;
    dial.Line(x, dial.Height - 4, x, dial.Height - 4 - length, 0x90C0C0);
  }
  dial.Line(0, dial.Height - 4, dial.Width, dial.Height - 4, 0x90C0C0);
}

// A golden disc on a red ribbon.
void MakeMedal(BMFast& medal) {
  medal.Init(64, 88, 4);
  medal.FillRect(22, 0, 41, 40, 0x2020C0);
  medal.Ellipse(32, 58, true, 0x20B0E0, 28, 28);
  medal.Ellipse(32, 58, false, 0x1070A0, 20, 20);
}

void DrawMap(BMFast& map) {
  SetupWorldMap((kSideWidth - 2) / 2, (kSecondHeight - 2) / 2);
  DrawMapBox(map);
  const Vec3 player{-1200, 300, -2500};
  const Vec3 enemies[] = {
      {4000, 2500, 3000}, {-6000, -4000, 1000}, {7000, 1000, -4000}, {500, -5500, 4500}};
  DrawBodyMarker(map, player, kPlayerColor);
  for (const Vec3& enemy : enemies) DrawBodyMarker(map, enemy, kEnemyColor);
  DrawMapDot(map, player, kPlayerColor);
  for (const Vec3& enemy : enemies) DrawMapDot(map, enemy, kEnemyColor);
  DrawMapDot(map, {-1200, 700, -4200}, kCameraColor);
  DrawFrameCounters(map, 1234, 51408);
  DrawSoundCount(map, 3);
}

// Frames one pixel outside a box of the window.
void FrameBox(BMFast& window, int32_t x, int32_t y, int32_t width, int32_t height) {
  window.Line(x - 1, y - 1, x + width, y - 1, kFrameColor);
  window.Line(x + width, y - 1, x + width, y + height, kFrameColor);
  window.Line(x + width, y + height, x - 1, y + height, kFrameColor);
  window.Line(x - 1, y + height, x - 1, y - 1, kFrameColor);
}

TEST(PanelPictures, WindowWithPanelsAndStatusTexts) {
  QtCanvasInstaller canvas;
  ResetGameState();
  ResetSidePanel();
  ResetStatusText();
  ResetWorldMap();
  MakeSpeedDial(SidePanel.SpeedDial);
  MakeMedal(StatusText.Medal);
  StatusText.MedalLoaded = true;

  BMFast map(BMFastGroup::Shell);
  map.Init(kSideWidth - 2, kSecondHeight - 2, 4);
  DrawMap(map);
  EXPECT_TRUE(map.SaveToFile(PictureFile("map.bmp")));

  RebuildSidePanel(kSideWidth, kMainHeight - 2 * kSecondHeight - 4);
  SetPanelRects({kMainWidth + 2, kSecondHeight + 2, kClientWidth, kMainHeight - kSecondHeight});
  SetFpsBoxCaption("24 fps");
  MenuPanelInput panel;
  panel.HudHealth = 70;
  panel.HudSpeed = 140;
  panel.HudTarget = 4;
  panel.HudAimOk = true;
  panel.ScoreText = "1:7";
  panel.CurrentName = "Pilot";

  struct Scene {
    const char* file;
    int32_t result;
  };
  for (const Scene scene :
       {Scene{"window_start.bmp", 0}, Scene{"window_lose.bmp", -2}, Scene{"window_win.bmp", 100}}) {
    BMFast window(BMFastGroup::Shell);
    window.Init(kClientWidth, kClientHeight, 4);
    FrameBox(window, kMainWidth + 2, 2, kSideWidth - 2, kSecondHeight - 2);
    FrameBox(window, kMainWidth + 2, kMainHeight - kSecondHeight, kSideWidth - 2,
             kSecondHeight - 2);
    DrawMenuPanel(panel, window, kMainWidth + 1, kSecondHeight + 1);
    Game.GameResult = scene.result;
    Game.LastPoints = 100;
    DrawStatusText(window, kMainWidth, kMainHeight);
    map.Draw(window, kMainWidth + 2, kMainHeight - kSecondHeight);
    EXPECT_TRUE(window.SaveToFile(PictureFile(scene.file))) << scene.file;
  }
  EXPECT_TRUE(SidePanel.Bitmap.SaveToFile(PictureFile("side_panel.bmp")));
  ResetSidePanel();
  ResetStatusText();
  ResetWorldMap();
  ResetGameState();
}

}  // namespace
}  // namespace vnr5
