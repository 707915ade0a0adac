// A numbered battle is the same battle however it starts: in the headless tool, or in the window
// by Enter on the world prepared at activation, by Enter after an end, by the N and S keys and by
// the Show and Play buttons.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "effects/flame_frames.h"
#include "engine/gfx_null_device.h"
#include "engine/random.h"
#include "framework/clock.h"
#include "shell/controls.h"
#include "shell/frame_loop.h"
#include "shell/headless_game.h"
#include "shell/prepare_game.h"
#include "shell/program_state.h"
#include "shell/settings.h"
#include "shell/side_panel.h"
#include "shell/view_layout.h"
#include "support/battle_models.h"
#include "support/current_folder.h"
#include "support/read_all.h"
#include "support/shell_game.h"
#include "support/window_start.h"
#include "world/game_state.h"
#include "world/world_digest.h"

namespace vnr5 {
namespace {

using testing::CurrentFolder;
using testing::RecordingHost;
using testing::TempFolder;

constexpr int32_t kGame = 7;
constexpr int kSteps = 300;

class NumberedBattle : public ::testing::Test {
 protected:
  NumberedBattle() : here_(folder_.File("")) {
    testing::WriteBattleModels(folder_);
    ResetProgramState();
  }
  ~NumberedBattle() override { ResetProgramState(); }

  // The battle as the tool runs it.
  std::string ToolDigest(bool show) {
    HeadlessOptions options;
    options.Game = kGame;
    options.Show = show;
    options.Graphics = &platform_;
    std::string digest;
    {
      HeadlessGame game(options);
      EXPECT_TRUE(game.Ready());
      for (int i = 0; i < kSteps; ++i) game.Idle();
      digest = WorldDigest();
    }
    ResetProgramState();
    return digest;
  }

  // The window's start-up and activation with the game chosen, then `start` as the player starts
  // the battle.
  std::string WindowDigest(const std::function<void()>& start) {
    SteppingClock clock(1000);
    SetGameClock(&clock);
    StartWindow();
    // The window opens on a battle from the clock; the game chosen in the Game List is prepared
    // when the window is active again.
    PrepareGame();
    Game.GameNumber = kGame;
    Game.RandomGame = false;
    PrepareGame();
    // Waiting for Enter, the menu is drawn: the panel's buttons get their places.
    Idle();
    start();
    EXPECT_EQ(Game.GameMode, kModeRunning);
    for (int i = 0; i < kSteps; ++i) Idle();
    const std::string digest = WorldDigest();
    ShutDown();
    SetGameClock(nullptr);
    ResetProgramState();
    return digest;
  }

  void StartWindow() {
    const StartUpOptions options = testing::WindowStartOptions(&platform_);
    EXPECT_TRUE(StartUp(options));
  }

  static void Idle() {
    bool done = true;
    AppIdle(done);
  }
  void Key(int32_t code) { KeyDown({{code, false}, 0}, false, false, host_); }
  void Click(const PanelRect& rect) {
    const PanelRect& area = SidePanel.HitArea;
    PanelButtonDown(area.Left + (rect.Left + rect.Right) / 2,
                    area.Top + (rect.Top + rect.Bottom) / 2, host_);
    PanelButtonUp(area.Left + rect.Left, host_);
  }

  TempFolder folder_;
  CurrentFolder here_;
  NullGfxPlatform platform_;
  RecordingHost host_;
};

TEST_F(NumberedBattle, EveryWayOfStartingRunsTheToolsBattle) {
  const std::string show = ToolDigest(true);
  const std::string play = ToolDigest(false);
  ASSERT_NE(show, play);
  host_.PlayerName = "Ann";
  struct Case {
    const char* how;
    bool show;
    std::function<void()> start;
  };
  const Case cases[] = {
      {"Enter on the prepared world", true, [&] { Key(kKeyReturn); }},
      {"Enter after an end", true,
       [&] {
         Key(kKeyReturn);
         for (int i = 0; i < 50; ++i) Idle();
         Game.GameResult = kResultLost;
         Game.EndCountdown = 1;
         Idle();
         ASSERT_EQ(Game.GameMode, kModeEnded);
         Key(kKeyReturn);
       }},
      {"S", true, [&] { Key('S'); }},
      {"N", false, [&] { Key('N'); }},
      {"the Show button", true, [&] { Click(SidePanel.ShowButton.Rect); }},
      {"the Play button", false, [&] { Click(SidePanel.PlayButton.Rect); }},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WindowDigest(c.start), c.show ? show : play) << c.how;
  }
}

// The aids read the world and draw; the battle, the generator's seed included, is the same
// battle with them off, on, or turned on and off by the I key while it runs.
TEST_F(NumberedBattle, ThePilotAidsLeaveTheBattleAsItIs) {
  for (const bool show : {true, false}) {
    SCOPED_TRACE(show ? "Show" : "Play");
    std::vector<std::string> outcomes;
    for (const char* settings : {"ASSIST 0\n", "ASSIST 1\n", "ASSIST 1\n"}) {
      folder_.WriteText("VNRSET.TXT", settings);
      HeadlessOptions options;
      options.Game = kGame;
      options.Show = show;
      options.Graphics = &platform_;
      {
        HeadlessGame game(options);
        ASSERT_TRUE(game.Ready());
        for (int i = 0; i < kSteps; ++i) {
          // The third run turns the aids off and on again every 50 frames.
          if (outcomes.size() == 2 && i % 50 == 0) Key('I');
          game.Idle();
        }
        outcomes.push_back(WorldDigest() + " seed " + std::to_string(Random.Seed));
      }
      ResetProgramState();
    }
    EXPECT_EQ(outcomes[0], outcomes[1]);
    EXPECT_EQ(outcomes[0], outcomes[2]);
  }
}

// Every activation prepares the chosen game again, and the fire animation is kept from the last
// preparation of the same game: the frames and the generator's seed after the preparation must be
// those of the first, whatever was prepared in between.
TEST_F(NumberedBattle, TheWindowKeepsTheLevelInTheSettingsFile) {
  StartUpOptions options = testing::WindowStartOptions(&platform_, true);
  // The first start: Cadet, the card to show, the file written.
  EXPECT_TRUE(StartUp(options));
  EXPECT_EQ(Game.Level, GameLevel::Cadet);
  EXPECT_EQ(Settings.HowToPlay, 1);
  PrepareGame();
  Idle();
  // The Easy button goes on to Normal, and the next start begins there.
  Click(SidePanel.EasyButton.Rect);
  EXPECT_EQ(Game.Level, GameLevel::Normal);
  ShutDown();
  ResetProgramState();
  EXPECT_TRUE(StartUp(options));
  EXPECT_EQ(Game.Level, GameLevel::Normal);
  EXPECT_EQ(Settings.HowToPlay, 1);
  ShutDown();
  // The tool's start reads the file and leaves it as it is.
  ResetProgramState();
  folder_.WriteText("VNRSET.TXT", "LEVEL EASY\n");
  options.AtWindow = false;
  EXPECT_TRUE(StartUp(options));
  EXPECT_EQ(Game.Level, GameLevel::Easy);
  KeepLevel(GameLevel::Cadet, Settings);
  EXPECT_EQ(testing::ReadAll(folder_.File("VNRSET.TXT")), "LEVEL EASY\n");
  ShutDown();
}

TEST_F(NumberedBattle, PreparingAgainMakesTheSameFireAndSeed) {
  struct Prepared {
    std::vector<std::vector<uint8_t>> Frames;
    uint32_t SeedAfter = 0;
    bool operator==(const Prepared&) const = default;
  };
  const auto prepare = [](int32_t game) {
    Game.GameNumber = game;
    Game.RandomGame = false;
    PrepareGame();
    Prepared prepared{{}, Random.Seed};
    for (int32_t f = 1; f <= FlameCache.FlameFrameCount; ++f) {
      prepared.Frames.push_back(FlameFrame(f)->Bits);
    }
    return prepared;
  };
  StartWindow();
  const Prepared first = prepare(kGame);
  ASSERT_EQ(first.Frames.size(), static_cast<std::size_t>(kFlameFramesPerGame));
  EXPECT_TRUE(prepare(kGame) == first) << "again at once";
  const Prepared other = prepare(kGame + 1);
  EXPECT_FALSE(other == first);
  EXPECT_TRUE(prepare(kGame) == first) << "after another game";
  ShutDown();
}

}  // namespace
}  // namespace vnr5
