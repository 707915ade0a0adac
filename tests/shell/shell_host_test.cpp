// The hooks the window keeps installed while memos and dialogs come and go.
#include "shell/shell_host.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/settings.h"
#include "support/shell_game.h"
#include "support/temp_folder.h"

namespace vnr5 {
namespace {

using Calls = std::vector<std::string>;

// Shell and FrameLoop are globals, so they are reset on both sides of a test; host_ is new for
// each test and starts with no recorded calls.
class Hooks : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetShell();
    ResetFrameLoop();
  }
  void TearDown() override {
    ResetShell();
    ResetFrameLoop();
  }
  testing::RecordingHost host_;
};

TEST_F(Hooks, TheFirstStartCardPutAwayIsSeenForGood) {
  testing::TempFolder folder;
  const std::string file = folder.File(kSettingsFileName);
  ResetSettings();
  LoadPlayerSettings(file, Settings);
  ASSERT_EQ(Settings.HowToPlay, 1);
  // Help over the card does not count as read; putting the card away does.
  ShowMemo(ShellMemo::HowToPlay, host_);
  ShowMemo(ShellMemo::Help, host_);
  // HideMemos goes by the memo showing at that moment: Help has replaced the card, so HowToPlay
  // stays 1.
  HideMemos(host_);
  EXPECT_EQ(Settings.HowToPlay, 1);
  ShowMemo(ShellMemo::HowToPlay, host_);
  HideMemos(host_);
  EXPECT_EQ(Settings.HowToPlay, 0);
  // A second settings object filled from the file shows that putting the card away saved the 0,
  // not just changed it in memory.
  GameSettings next;
  LoadPlayerSettings(file, next);
  EXPECT_EQ(next.HowToPlay, 0);
  // The fixture leaves Settings alone, so this test puts it back itself.
  ResetSettings();
}

TEST_F(Hooks, AMemoTakesTheHooksAwayUntilTheMemosAreHidden) {
  ShowMemo(ShellMemo::Help, host_);
  EXPECT_FALSE(Shell.IdleHooksInstalled);
  EXPECT_EQ(Shell.VisibleMemo, ShellMemo::Help);
  ShowMemo(ShellMemo::About, host_);
  EXPECT_EQ(Shell.VisibleMemo, ShellMemo::About);
  HideMemos(host_);
  EXPECT_TRUE(Shell.IdleHooksInstalled);
  EXPECT_EQ(Shell.VisibleMemo, ShellMemo::None);
  EXPECT_EQ(host_.Calls, (Calls{"ShowMemo Help", "ShowMemo About", "HideMemos"}));
}

TEST_F(Hooks, ADialogGivesTheHooksBackAsItFoundThem) {
  host_.LogsOnInPlayerList = "Ann";
  OpenPlayerList(host_);
  EXPECT_TRUE(Shell.IdleHooksInstalled);
  EXPECT_EQ(FrameLoop.CurrentName, "Ann");
  ShowMemo(ShellMemo::Help, host_);
  OpenGameList(host_);
  // The memo had already taken the hooks, and the dialog puts back what it found instead of
  // switching them on.
  EXPECT_FALSE(Shell.IdleHooksInstalled);
  EXPECT_EQ(host_.Calls,
            (Calls{"ShowPlayerList (hooks off)", "ShowMemo Help", "ShowGameList (hooks off)"}));
}

}  // namespace
}  // namespace vnr5
