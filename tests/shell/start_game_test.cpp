// Who plays a new game started by the keys and the menu: the logged-on player, somebody who logs
// on in the Player List, or nobody, which turns a Play game into a Show game.
#include "shell/start_game.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/shell_game.h"

namespace vnr5 {
namespace {

using StartGame = testing::ShellGame;

TEST_F(StartGame, APlayGameNeedsALoggedOnPlayer) {
  struct Case {
    const char* what;
    bool show;
    int32_t mode;
    const char* loggedOn;
    const char* logsOnInList;
    bool showAfter;
    bool resultPending;
    std::vector<std::string> calls;
  };
  // ResultPending ends up set only for a running Play game with a player. A waiting Play game
  // opens no list, though Bob stands ready, and a Show game leaves the caption alone although Ann
  // is logged on.
  const Case cases[] = {
      {"logged on", false, kModeRunning, "Ann", "", false, true, {"SetCaption Cadet Ann"}},
      {"nobody at all", false, kModeRunning, "", "", true, false, {"ShowPlayerList (hooks off)"}},
      {"logs on in the list",
       false,
       kModeRunning,
       "",
       "Bob",
       false,
       true,
       {"ShowPlayerList (hooks off)", "SetCaption Cadet Bob"}},
      {"waiting Play game", false, kModeWaiting, "", "Bob", false, false, {}},
      {"Show game", true, kModeRunning, "Ann", "", true, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new host for each case, so no calls or log-on carry over.
    host_ = testing::RecordingHost();
    host_.PlayerName = c.loggedOn;
    host_.LogsOnInPlayerList = c.logsOnInList;
    // Starting from the opposite value proves that StartNewGame writes the flag in both
    // directions.
    Game.ResultPending = !c.resultPending;
    StartNewGame(c.show, c.mode, host_);
    EXPECT_EQ(Game.ShowMode, c.showAfter);
    EXPECT_EQ(Game.ShowView, c.showAfter);
    EXPECT_EQ(Game.GameMode, c.mode);
    EXPECT_EQ(Game.ResultPending, c.resultPending);
    EXPECT_EQ(host_.Calls, c.calls);
    // Holds for every case, also after the list has run with the hooks off.
    EXPECT_TRUE(Shell.IdleHooksInstalled);
    // The player's place in the world is filled even when nobody plays.
    EXPECT_NE(World.At(PlayerIndex), nullptr);
  }
}

TEST_F(StartGame, TheCaptionNamesWhoeverIsLoggedOn) {
  for (const auto& [name, caption] :
       {std::pair{"Ann", "SetCaption Cadet Ann"}, std::pair{"", "SetCaption VNR5"}}) {
    // With nobody logged on the caption falls back to the bare title.
    host_ = testing::RecordingHost();
    host_.PlayerName = name;
    ShowPlayerInCaption(host_);
    EXPECT_EQ(host_.Calls, std::vector<std::string>{caption});
  }
}

}  // namespace
}  // namespace vnr5
