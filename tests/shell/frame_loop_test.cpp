// The frame routine driven by a hand-set clock inside a folder of small battle models, with a
// recording graphics device.
#include "shell/frame_loop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "audio/recording_sound_device.h"
#include "audio/sound_player.h"
#include "engine/gfx_null_device.h"
#include "engine/graphics_state.h"
#include "engine/random.h"
#include "framework/clock.h"
#include "framework/numbers.h"
#include "shell/cameras.h"
#include "shell/game_flow.h"
#include "shell/pilot_aids.h"
#include "shell/prepare_game.h"
#include "shell/program_state.h"
#include "shell/replay_recorder.h"
#include "shell/settings.h"
#include "shell/side_panel.h"
#include "shell/view_layout.h"
#include "support/battle_models.h"
#include "support/buffer_serials.h"
#include "support/current_folder.h"
#include "support/fake_canvas.h"
#include "support/fixed_clock.h"
#include "support/read_all.h"
#include "world/game_state.h"
#include "world/model_templates.h"
#include "world/particle_counts.h"
#include "world/sound_events.h"
#include "world/world_list.h"

namespace vnr5 {
namespace {

using testing::CurrentFolder;
using testing::TempFolder;
using testing::WriteBattleModels;

class FrameRoutine : public ::testing::Test {
 protected:
  FrameRoutine() : here_(folder_.File("")) {
    WriteBattleModels(folder_);
    ResetProgramState();
    SetGameClock(&clock_);
    platform_.Recording = true;
    StartUpOptions options;
    options.Graphics = &platform_;
    options.Sound = &sound_;
    options.ClientWidth = kStartClientWidth;
    options.ClientHeight = kStartClientHeight;
    EXPECT_TRUE(StartUp(options));
    Game.GameNumber = 5;
    Game.RandomGame = false;
    PrepareGame();
  }
  ~FrameRoutine() override {
    ShutDown();
    SetGameClock(nullptr);
    ResetProgramState();
  }

  // Calls the routine until the clock has passed `ms` milliseconds in 1 ms steps; returns the
  // frames drawn meanwhile.
  int32_t RunFor(uint32_t ms) {
    const int32_t before = FrameLoop.FrameNumber;
    for (uint32_t t = 0; t < ms; ++t) {
      ++clock_.Tick;
      bool done = true;
      AppIdle(done);
    }
    return FrameLoop.FrameNumber - before;
  }

  TempFolder folder_;
  CurrentFolder here_;
  testing::FixedClock clock_{1000, {}};
  NullGfxPlatform platform_;
  RecordingSoundDevice sound_;
};

TEST(FramePacing, ThresholdsFollowTheClampedRate) {
  struct Case {
    int32_t rate;
    int32_t threshold;
  };
  for (const Case c :
       {Case{24, 35}, Case{5, 83}, Case{10, 83}, Case{100, 8}, Case{500, 8}, Case{60, 13}}) {
    EXPECT_EQ(FrameThresholdMs(c.rate), c.threshold) << c.rate;
  }
}

TEST(FramePacing, CaptureNamesHaveAtLeastFiveDigits) {
  EXPECT_EQ(CaptureFileName(1), "m/G00001.BMP");
  EXPECT_EQ(CaptureFileName(123), "m/G00123.BMP");
  EXPECT_EQ(CaptureFileName(123456), "m/G123456.BMP");
}

TEST_F(FrameRoutine, WaitingForEnterDrawsTheMenuAndAsksToBeCalledAgain) {
  ASSERT_EQ(Game.GameMode, kModeWaiting);
  bool done = true;
  AppIdle(done);
  EXPECT_FALSE(done);
  EXPECT_EQ(FrameLoop.FrameNumber, 0);
  EXPECT_EQ(platform_.LastRecording->CallsStartingWith("BeginScene").size(), 0u);
}

TEST_F(FrameRoutine, FramesStartOnlyAfterTheThresholdHasPassed) {
  NewGame(true, kModeRunning);
  // Rate 24: a frame once more than 35 ms have passed, so one every 36 ms.
  EXPECT_EQ(RunFor(35), 0);
  EXPECT_EQ(RunFor(1), 1);
  EXPECT_EQ(RunFor(360), 10);
  Settings.ForceFramesPerSecond = 500;
  EXPECT_EQ(RunFor(90), 10);
}

TEST_F(FrameRoutine, AFrameRendersBothViewsInTheOrderOfTheGame) {
  // The game's original geometry, without the pilot aids.
  Settings.Assist = 0;
  Relayout(1232, 672);
  for (const bool show : {true, false}) {
    SCOPED_TRACE(show);
    NewGame(show, kModeRunning);
    RecordingGfxDevice& device = *platform_.LastRecording;
    device.Calls.clear();
    RunFor(36);
    const auto presents = device.CallsStartingWith("Present");
    ASSERT_EQ(presents.size(), 2u);
    // Play: the main view first at (1, 1); Show: the second view's rectangle first.
    const std::string mainView = "Present (0,0,887,668) (1,1,888,669)";
    const std::string secondView = "Present (0,0,887,668) (889,2,1228,259)";
    EXPECT_EQ(presents[0], show ? secondView : mainView);
    EXPECT_EQ(presents[1], show ? mainView : secondView);
    EXPECT_GT(device.CallsStartingWith("DrawIndexedTriangles").size(), 10u);
  }
}

// The calls of each view's scene, BeginScene and EndScene left out, in the order drawn.
std::vector<std::vector<std::string>> Scenes(const std::vector<std::string>& calls) {
  std::vector<std::vector<std::string>> scenes;
  bool inside = false;
  for (const auto& call : calls) {
    if (call == "BeginScene") {
      scenes.emplace_back();
      inside = true;
    } else if (call == "EndScene") {
      inside = false;
    } else if (inside) {
      scenes.back().push_back(testing::WithoutBufferSerials(call));
    }
  }
  return scenes;
}

TEST_F(FrameRoutine, PilotAidsOnlyAddCallsAfterTheBodiesOfEachView) {
  // The fourth frame of the same numbered battle, with the aids off and on.
  const auto frame = [this](int32_t assist, bool show) {
    Settings.Assist = assist;
    NewGame(show, kModeRunning);
    RecordingGfxDevice& device = *platform_.LastRecording;
    RunFor(3 * 36);
    device.Calls.clear();
    EXPECT_EQ(RunFor(36), 1);
    return Scenes(device.Calls);
  };
  for (const bool show : {false, true}) {
    SCOPED_TRACE(show ? "Show" : "Play");
    const auto off = frame(0, show);
    const auto on = frame(1, show);
    ASSERT_EQ(off.size(), 2u);
    ASSERT_EQ(on.size(), 2u);
    // Play renders the main view first, Show the second view.
    const std::size_t mainScene = show ? 1 : 0;
    for (std::size_t v = 0; v < 2; ++v) {
      SCOPED_TRACE(v);
      ASSERT_GT(on[v].size(), off[v].size());
      EXPECT_TRUE(std::equal(off[v].begin(), off[v].end(), on[v].begin()));
      const std::vector<std::string> aids(
          on[v].begin() + static_cast<std::ptrdiff_t>(off[v].size()), on[v].end());
      const auto count = [&aids](const std::string& prefix) {
        return std::count_if(aids.begin(), aids.end(),
                             [&prefix](const std::string& c) { return c.starts_with(prefix); });
      };
      EXPECT_EQ(count("DrawIndexedTriangles"), 0);
      // Four shades of stars and the dust, then in the main view the marks.
      EXPECT_GE(count("DrawLines"), v == mainScene ? 6 : 5);
      const bool overlay = count("SetDepthTest off") > 0;
      EXPECT_EQ(overlay, v == mainScene);
      EXPECT_TRUE(!overlay || aids.back() == "SetDepthTest on");
    }
  }
}

// The first failing call ends the pilot aids and comes back as their result; a failure in the
// marks over the main view still turns depth testing back on.
TEST_F(FrameRoutine, AFailingCallEndsThePilotAidsWithItsResult) {
  NewGame(false, kModeRunning);
  RunFor(36);
  RecordingGfxDevice& device = *platform_.LastRecording;
  const auto drawAids = [&device] {
    device.Calls.clear();
    return DrawPilotAids(AidView::Main, Cameras.MainCamera.View, Graphics.MainProjection);
  };
  ASSERT_EQ(drawAids(), kGfxOk);
  ASSERT_EQ(device.Calls.back(), "SetDepthTest on");

  device.FailResult = kGfxOutOfVideoMemory;
  const std::string refused = " -> " + std::to_string(kGfxOutOfVideoMemory);
  const struct {
    const char* operation;
    std::vector<std::string> afterFailure;
  } cases[] = {
      {"SetTransform", {}},                             // the stars' projection
      {"DrawLines", {}},                                // the first stars
      {"SetDepthTest", {"SetDepthTest on" + refused}},  // the marks
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.operation);
    device.FailOperation = c.operation;
    EXPECT_EQ(drawAids(), kGfxOutOfVideoMemory);
    const auto failed = std::find_if(
        device.Calls.begin(), device.Calls.end(),
        [&](const auto& call) { return call.starts_with(c.operation) && call.ends_with(refused); });
    ASSERT_NE(failed, device.Calls.end());
    EXPECT_EQ(std::vector<std::string>(failed + 1, device.Calls.end()), c.afterFailure);
  }
}

TEST_F(FrameRoutine, PausedFramesDrawButTheWorldStandsStill) {
  testing::FakeCanvas canvas;
  NewGame(true, kModeRunning);
  RunFor(2000);
  EXPECT_EQ(canvas.Find("Pause"), nullptr);
  const Vec3 before = World.At(PlayerIndex)->Position;
  const std::string fps = SidePanel.FpsBox.Caption;
  FrameLoop.Paused = true;
  RunFor(36);
  // The counters on the map and both cameras stand still with the world.
  const int32_t frame = FrameLoop.FrameNumber;
  const int32_t elapsed = FrameLoop.ElapsedMs;
  const Mat4 mainView = Cameras.MainCamera.View;
  const Mat4 secondView = Cameras.SecondCamera.View;
  // Paused frames are drawn, but not counted.
  EXPECT_EQ(RunFor(2000), 0);
  EXPECT_EQ(World.At(PlayerIndex)->Position, before);
  EXPECT_EQ(SidePanel.FpsBox.Caption, fps);
  EXPECT_EQ(FrameLoop.FrameNumber, frame);
  EXPECT_EQ(FrameLoop.ElapsedMs, elapsed);
  EXPECT_EQ(Cameras.MainCamera.View, mainView);
  EXPECT_EQ(Cameras.SecondCamera.View, secondView);
  // The pause is written at every frame over the upper half of the rendered main view, letting it
  // show through.
  const testing::FakeCanvas::Call* pause = canvas.Find("Pause");
  ASSERT_NE(pause, nullptr);
  const ViewSizes& s = Layout.Sizes;
  EXPECT_EQ(pause->X, Layout.MainOffsetX + (s.MainWidth - 5 * 15) / 2);
  EXPECT_EQ(pause->Y, Layout.MainOffsetY + (s.MainHeight / 2 - 30) / 2);
  EXPECT_EQ(pause->Background, -1);
  FrameLoop.Paused = false;
  canvas.Drawn.clear();
  RunFor(36);
  EXPECT_NE(World.At(PlayerIndex)->Position, before);
  EXPECT_EQ(canvas.Find("Pause"), nullptr);
}

TEST_F(FrameRoutine, TheEndCountsDownOnIdleCallsNotFrames) {
  NewGame(true, kModeRunning);
  Game.GameResult = kResultWon;
  Game.EndCountdown = 40;
  // The clock stands still: no frame is due, yet every call counts.
  for (int call = 1; call <= 39; ++call) {
    bool done = true;
    AppIdle(done);
  }
  EXPECT_EQ(Game.GameMode, kModeRunning);
  bool done = true;
  AppIdle(done);
  EXPECT_EQ(Game.GameMode, kModeEnded);
  EXPECT_EQ(FrameLoop.FrameNumber, 0);
}

TEST_F(FrameRoutine, OnlyAWonBattleWithTheSwitchWritesItsSoundTrack) {
  std::filesystem::create_directory("m");
  struct Case {
    int32_t result;
    bool capture;
    bool written;
  };
  const Case cases[] = {{kResultWon, true, true},
                        {kResultWon, false, false},
                        {kResultLost, true, false},
                        {kResultLost, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.result) + (c.capture ? " with A" : " without A"));
    std::filesystem::remove("m/snd.wav");
    Settings.AudioCapture = c.capture;
    NewGame(true, kModeRunning);
    RunFor(3 * 36);
    // A sound of the battle, played a tenth of a second in.
    ASSERT_EQ(PlayTone(3, 1000, 2000, 0.05, ToneSettings{}), kSoundOk);
    RunFor(36);
    Game.GameResult = c.result;
    Game.EndCountdown = 1;
    bool done = true;
    AppIdle(done);
    ASSERT_EQ(Game.GameMode, kModeEnded);
    ASSERT_EQ(std::filesystem::exists("m/snd.wav"), c.written);
    if (!c.written) continue;
    const std::string wave = testing::ReadAll("m/snd.wav");
    // 44 header bytes and 4 bytes a frame for the battle's ElapsedMs at 22050 frames a second.
    EXPECT_EQ(wave.size(),
              44u + 4u * static_cast<size_t>(RoundHalfEven(FrameLoop.ElapsedMs * 22.05)));
    EXPECT_TRUE(wave.find_first_not_of('\0', 44) != std::string::npos) << "a silent track";
  }
}

TEST_F(FrameRoutine, CapturedFramesAreSavedShrunkInTheCaptureFolder) {
  Settings.VideoCapture = true;
  std::filesystem::create_directory("m");
  CreateCaptureBitmap(kStartClientWidth, kStartClientHeight);
  NewGame(true, kModeRunning);
  RunFor(3 * 36);
  ASSERT_EQ(FrameLoop.FrameNumber, 3);
  for (const char* name : {"m/G00001.BMP", "m/G00002.BMP", "m/G00003.BMP"}) {
    Bitmap saved(BitmapGroup::Document);
    ASSERT_TRUE(saved.LoadFromFile(name)) << name;
    EXPECT_EQ(saved.Width, Layout.CaptureBitmap.Width);
    EXPECT_EQ(saved.Height, Layout.CaptureBitmap.Height);
  }
  EXPECT_FALSE(std::filesystem::exists("m/G00004.BMP"));
  // A new running game starts by clearing the last one's frames.
  NewGame(true, kModeRunning);
  EXPECT_FALSE(std::filesystem::exists("m/G00001.BMP"));
}

TEST_F(FrameRoutine, CaptureVideoTakesThePicturesOnlyWhereTheBattleIsRecorded) {
  std::filesystem::create_directory("m");
  CreateCaptureBitmap(kStartClientWidth, kStartClientHeight);
  struct Case {
    bool v;
    int captureVideo;
    const char* replays;
    bool pictures;
  };
  const Case cases[] = {
      {true, 0, "replays", true},
      {true, 1, "replays", false},
      // No replay to make the video from: the pictures as before.
      {true, 1, "", true},
      {false, 1, "replays", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.v ? "V" : "no V") + " CAPTUREVIDEO " +
                 std::to_string(c.captureVideo) + " replays in \"" + c.replays + "\"");
    Settings.VideoCapture = c.v;
    Settings.CaptureVideo = c.captureVideo;
    ReplayRecorder.Folder = c.replays;
    NewGame(true, kModeRunning);
    RunFor(2 * 36);
    ASSERT_EQ(FrameLoop.FrameNumber, 2);
    EXPECT_EQ(std::filesystem::exists("m/G00001.BMP"), c.pictures);
    FinishRecording();
    std::filesystem::remove("m/G00001.BMP");
    std::filesystem::remove("m/G00002.BMP");
  }
}

TEST(ViewLayout, TheStartSizeLaysOutAsDesigned) {
  // Without the pilot aids, which keep the frames inside the window.
  Settings.Assist = 0;
  const ViewSizes s = ComputeViewSizes(1232, 672);
  EXPECT_EQ(s.SideWidth, 345);
  EXPECT_EQ(s.MainWidth, 887);
  EXPECT_EQ(s.MainHeight, 668);
  EXPECT_EQ(s.SecondHeight, 259);
  LayoutViews(1232, 672);
  EXPECT_EQ(Layout.SecondRect, (GfxRect{0, 0, 339, 257}));
  EXPECT_EQ(Layout.MapX, 889);
  EXPECT_EQ(Layout.MapY, 409);
  EXPECT_EQ(Layout.BackSurface.GetPixel(888, 1), kViewFrameColor);
  EXPECT_EQ(Layout.BackSurface.GetPixel(500, 300), 0);
  // Smaller than the least size: the layout stays.
  EXPECT_FALSE(Relayout(994, 700));
  EXPECT_EQ(Layout.Sizes.ClientWidth, 1232);
  EXPECT_TRUE(Relayout(1000, 600));
  EXPECT_EQ(Layout.Sizes.ClientWidth, 1000);
  ResetViewLayout();
  ResetSettings();
  ResetGraphics();
}

}  // namespace
}  // namespace vnr5
