// A game prepared for the shell's input tests: the battle models in a folder made current, a
// world of a player's ship and ten enemies waiting for Enter, the side panel drawn once so every
// element has its place, and a host that records what the core asks of the window.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "audio/sound_player.h"
#include "effects/smoke.h"
#include "engine/graphics_state.h"
#include "engine/random.h"
#include "framework/canvas.h"
#include "framework/clock.h"
#include "framework/message_box.h"
#include "shell/cameras.h"
#include "shell/frame_loop.h"
#include "shell/game_flow.h"
#include "shell/panel_clicks.h"
#include "shell/program_state.h"
#include "shell/settings.h"
#include "shell/shell_host.h"
#include "shell/side_panel.h"
#include "shell/view_layout.h"
#include "support/battle_models.h"
#include "support/current_folder.h"
#include "support/fake_canvas.h"
#include "support/fixed_clock.h"
#include "world/flight.h"
#include "world/game_state.h"
#include "world/model_templates.h"
#include "world/needed_models.h"
#include "world/pilot_tuning.h"
#include "world/sound_events.h"
#include "world/weapons.h"
#include "world/world_list.h"

namespace vnr5::testing {

// Every call as a line; a dialog notes whether the hooks were installed while it was open.
class RecordingHost final : public ShellHost {
 public:
  void ShowMemo(ShellMemo memo) override {
    constexpr const char* kNames[] = {"None", "Help", "About", "HowToPlay"};
    Calls.push_back(std::string("ShowMemo ") + kNames[static_cast<int>(memo)]);
  }
  void HideMemos() override { Calls.push_back("HideMemos"); }
  void ShowPlayerList() override {
    Calls.push_back(Dialog("ShowPlayerList"));
    if (!LogsOnInPlayerList.empty()) PlayerName = LogsOnInPlayerList;
  }
  void ShowGameList() override { Calls.push_back(Dialog("ShowGameList")); }
  bool AskValue(const std::string& caption, const std::string& label, std::string& value) override {
    Calls.push_back(Dialog("AskValue " + caption + " | " + label + " | " + value));
    if (!Answer) return false;
    value = *Answer;
    return true;
  }
  void SetCaption(const std::string& caption) override { Calls.push_back("SetCaption " + caption); }
  std::string CurrentPlayerName() override { return PlayerName; }
  std::string CurrentPlayerCaption() override { return "Cadet " + PlayerName; }
  int32_t WindowLeft() override { return Left; }
  void ToggleFullScreen() override { Calls.push_back("ToggleFullScreen"); }
  void ShowControls() override { Calls.push_back("ShowControls"); }

  std::vector<std::string> Calls;
  // Who is logged on, and who logs on in the Player List (nobody when empty).
  std::string PlayerName;
  std::string LogsOnInPlayerList;
  // The text the value dialog is confirmed with; none cancels it.
  std::optional<std::string> Answer;
  int32_t Left = 0;

 private:
  static std::string Dialog(const std::string& call) {
    return call + (Shell.IdleHooksInstalled ? " (hooks on)" : " (hooks off)");
  }
};

class ShellGame : public ::testing::Test {
 protected:
  // The speed dial is W x H; the panel is drawn at (kPanelX, kPanelY) of the window and its
  // area for the mouse starts one pixel further right and down.
  static constexpr int32_t W = 160;
  static constexpr int32_t H = 100;
  static constexpr int32_t kPanelX = 900;
  static constexpr int32_t kPanelY = 200;
  static constexpr int32_t kHitX = kPanelX + 1;
  static constexpr int32_t kHitY = kPanelY + 1;

  ShellGame() : here_(folder_.File("")) {
    WriteBattleModels(folder_);
    ResetProgramState();
    InitPilotTuning();
    SetGameClock(&clock_);
    CreateCameras(800, 600, &InstalledCanvas());
    LoadTemplates();
    Game.GameNumber = 7;
    Game.RandomGame = false;
    NewGame(true, kModeWaiting);
    SidePanel.SpeedDial.Init(W, H, 4);
    RebuildSidePanel(345, 260, 1);
    SetPanelRects({kHitX, kHitY, 1232, 470});
    window_.Init(1232, 672, 4);
    DrawMenuPanel(MenuPanelInput(), window_, kPanelX, kPanelY);
  }
  ~ShellGame() override {
    World.Done();
    SetGameClock(nullptr);
    ResetProgramState();
  }

  // Client coordinates of a panel point.
  static int32_t ClientX(int32_t panelX) { return panelX + kHitX; }
  static int32_t ClientY(int32_t panelY) { return panelY + kHitY; }

  TempFolder folder_;
  CurrentFolder here_;
  FixedClock clock_{0, {}};
  FakeCanvas canvas_;
  Bitmap window_{BitmapGroup::Shell};
  RecordingHost host_;
};

}  // namespace vnr5::testing
