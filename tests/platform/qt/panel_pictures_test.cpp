// Draws the map panel, the side panel and the status texts of a 1232 x 672 window and saves them
// as BMP files for a person to look at, with text drawn by the Qt canvas.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/graphics_state.h"
#include "engine/world_box.h"
#include "framework/numbers.h"
#include "platform/qt/qt_canvas.h"
#include "shell/map_counters.h"
#include "shell/side_panel.h"
#include "shell/status_text.h"
#include "shell/view_layout.h"
#include "world/game_state.h"
#include "world/world_map.h"

namespace vnr5 {
namespace {

constexpr int32_t kPlayerColor = 0x40FF40;
constexpr int32_t kEnemyColor = 0x4040FF;
constexpr int32_t kCameraColor = 0xFFFF00;

std::string PictureFile(const std::string& name) {
  std::filesystem::create_directories(VNR5_PICTURES_DIR);
  return std::string(VNR5_PICTURES_DIR) + "/" + name;
}

// A dial of 160 x 80 pixels: a dark face with a tick every 30 units of its 0..330 scale.
void MakeSpeedDial(Bitmap& dial) {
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
void MakeMedal(Bitmap& medal) {
  medal.Init(64, 88, 4);
  medal.FillRect(22, 0, 41, 40, 0x2020C0);
  medal.Ellipse(32, 58, true, 0x20B0E0, 28, 28);
  medal.Ellipse(32, 58, false, 0x1070A0, 20, 20);
}

void DrawMap(Bitmap& map) {
  SetupWorldMap(map.Width / 2, map.Height / 2);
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

TEST(PanelPictures, WindowWithPanelsAndStatusTexts) {
  QtCanvasInstaller canvas;
  ResetGameState();
  ResetSidePanel();
  ResetStatusText();
  ResetWorldMap();
  // The window's layout at its start size; the speed dial picture is drawn here instead of read.
  LayoutViews(kStartClientWidth, kStartClientHeight);
  const ViewLayoutState& l = Layout;
  const ViewSizes& sizes = l.Sizes;
  MakeSpeedDial(SidePanel.SpeedDial);
  RebuildSidePanel(sizes.SideWidth, sizes.MainHeight - 2 * sizes.SecondHeight - 4, 1);
  SetPanelRects(SidePanel.HitArea);
  MakeMedal(StatusText.Medal);
  StatusText.MedalLoaded = true;

  Bitmap& map = Layout.MapPanel;
  DrawMap(map);
  EXPECT_TRUE(map.SaveToFile(PictureFile("map.bmp")));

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
    // The laid-out window: black with the frames of the second view and the map.
    Bitmap window(BitmapGroup::Shell);
    window.Assign(l.BackSurface);
    DrawMenuPanel(panel, window, l.SidePanelX, l.SidePanelY);
    Game.GameResult = scene.result;
    Game.LastPoints = 100;
    DrawStatusText(window, sizes.MainWidth, sizes.MainHeight);
    map.Draw(window, l.MapX, l.MapY);
    EXPECT_TRUE(window.SaveToFile(PictureFile(scene.file))) << scene.file;
  }
  EXPECT_TRUE(SidePanel.Picture.SaveToFile(PictureFile("side_panel.bmp")));
  ResetSidePanel();
  ResetStatusText();
  ResetWorldMap();
  ResetGameState();
  ResetViewLayout();
  ResetGraphics();
}

}  // namespace
}  // namespace vnr5
