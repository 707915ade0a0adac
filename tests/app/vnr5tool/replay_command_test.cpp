// vnr5tool replay on a battle recorded as the window records it: the simulate line of the same
// battle with "sync":"ok", every frame as a picture, the replay as a video, and a file from
// another program refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/gfx_null_device.h"
#include "shell/battle_inputs.h"
#include "shell/headless_game.h"
#include "shell/program_state.h"
#include "shell/replay_recorder.h"
#include "support/current_folder.h"
#include "support/temp_folder.h"
#include "support/tool_run.h"
#include "support/video_probe.h"
#include "world/game_state.h"

namespace vnr5 {
namespace {

using testing::Field;
using testing::RunTool;
using testing::TempFolder;

class ReplayCommand : public ::testing::Test {
 protected:
  ReplayCommand() { testing::CopyGameData(folder_); }

  // Battle 7 as Show, recorded: `frames` of it, or to its end text when 0. The turn and the
  // faster ship make it another battle than the one simulate runs.
  std::string Record(int32_t frames, bool steer) {
    testing::CurrentFolder here(folder_.File(""));
    ResetProgramState();
    ReplayRecorder.Folder = folder_.File("replays");
    {
      NullGfxPlatform platform;
      HeadlessOptions options;
      options.Game = 7;
      options.Graphics = &platform;
      HeadlessGame game(options);
      EXPECT_TRUE(game.Ready());
      if (steer) TakeBattleInput({BattleInputKind::Turn, 1, 0.5f});
      for (int32_t f = 0; (frames == 0 || f < frames) && Game.GameMode == kModeRunning; ++f) {
        if (steer && f == 10) TakeBattleInput({BattleInputKind::Faster, 0, 0});
        game.Idle();
      }
    }
    ResetProgramState();
    for (const auto& entry : std::filesystem::directory_iterator(folder_.File("replays"))) {
      return entry.path().string();
    }
    return "";
  }

  TempFolder folder_;
};

TEST_F(ReplayCommand, ABattleWithoutInputsReplaysToTheSimulateLine) {
  const std::string replay = Record(0, false);
  const auto simulated = RunTool(folder_, "simulate --game 7 --show");
  const auto replayed = RunTool(folder_, "replay '" + replay + "'");
  ASSERT_EQ(replayed.status, 0) << replayed.err;
  std::string expected = simulated.out;
  expected.insert(expected.rfind('}'), ",\"inputs\":0,\"sync\":\"ok\"");
  EXPECT_EQ(replayed.out, expected);
}

TEST_F(ReplayCommand, FramesAndVideoOfASteeredBattle) {
  const std::string replay = Record(30, true);
  const auto played = RunTool(folder_, "replay '" + replay + "' --frames-out pictures");
  ASSERT_EQ(played.status, 0) << played.err;
  EXPECT_EQ(Field(played.out, "steps"), "30");
  EXPECT_EQ(Field(played.out, "inputs"), "2");
  int pictures = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder_.File("pictures"))) {
    pictures += entry.path().extension() == ".bmp";
  }
  EXPECT_EQ(pictures, 30);
  std::filesystem::remove_all(folder_.File("pictures"));

  const auto video = RunTool(folder_, "replay '" + replay + "' --video battle.webm");
  ASSERT_EQ(video.status, 0) << video.err;
  EXPECT_EQ(Field(video.out, "sync"), "ok");
  // The 30 frames, the one at which the recording ended, then the end text held for two seconds
  // at the rate it was played.
  EXPECT_EQ(testing::ProbeStream(folder_.File("battle.webm"), "v", "nb_read_frames"),
            "nb_read_frames=79\n");
}

TEST_F(ReplayCommand, RefusesWhatItCannotPlay) {
  const std::string replay = Record(30, true);
  std::string bytes = testing::ReadAll(replay);
  struct Case {
    const char* what;
    std::string bytes;
    const char* told;
  };
  std::string otherData = bytes;
  otherData[20] = static_cast<char>(otherData[20] ^ 1);
  const Case cases[] = {
      {"cut", bytes.substr(0, bytes.size() - 3), "the file ends inside the world digest"},
      {"other data", otherData, "recorded with other data files"},
      {"no replay", "a text of some length", "this is not a replay file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::ofstream(folder_.File("bad.replay"), std::ios::binary) << c.bytes;
    const auto run = RunTool(folder_, "replay bad.replay --video bad.mp4");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(c.told), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(folder_.File("bad.mp4")));
  }
}

}  // namespace
}  // namespace vnr5
