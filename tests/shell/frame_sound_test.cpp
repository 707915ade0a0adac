/*
 * Checks the on-map sound count and the writing of a won battle's sound track against a recording
 * device, a fake canvas and a temporary current folder. The fixture resets the shared sound,
 * settings and game state before and after each test, so tones and switches set in one do not
 * reach the next.
 */
#include "shell/frame_sound.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "audio/recording_sound_device.h"
#include "audio/sound_player.h"
#include "shell/settings.h"
#include "support/current_folder.h"
#include "support/fake_canvas.h"
#include "support/message_box_recorder.h"
#include "support/temp_folder.h"
#include "world/game_state.h"

namespace vnr5 {
namespace {

class FrameSound : public ::testing::Test {
 protected:
  FrameSound() : here_(folder_.File("")) {
    ResetSound();
    ResetSettings();
    ResetGameState();
    SetUpSound(device_, {});
    map_.Init(340, 257, 4);
  }
  ~FrameSound() override {
    // SetUpSound was handed a device that is a member here, so the shutdown runs in this body,
    // before the members are destroyed.
    ShutdownSound();
    ResetSound();
    ResetSettings();
    ResetGameState();
  }

  testing::TempFolder folder_;
  testing::CurrentFolder here_;
  testing::FakeCanvas canvas_;
  testing::MessageBoxRecorder boxes_;
  RecordingSoundDevice device_;
  Bitmap map_{BitmapGroup::Shell};
};

TEST_F(FrameSound, CountShowsPlayingSoundsUntilSilenced) {
  PlayTone(2, 1000, 2000, 2, {});
  PlayTone(1, 3000, 200, 0.1, {});
  DrawPlayingSoundCount(map_);
  SilenceSounds(map_);
  ASSERT_EQ(canvas_.Drawn.size(), 2u);
  EXPECT_EQ(canvas_.Drawn[0].Text, "2 snd");
  EXPECT_EQ(canvas_.Drawn[1].Text, "0 snd");
  EXPECT_EQ(CountPlayingSounds(), 0);
}

TEST_F(FrameSound, TrackOfAWonGameIsWrittenWithTheCaptureSwitch) {
  std::filesystem::create_directory("m");
  struct Case {
    bool capture;
    int32_t result;
    bool written;
  };
  const Case cases[] = {
      {true, kResultWon, true}, {true, kResultLost, false}, {false, kResultWon, false}};
  for (const auto& c : cases) {
    // The file written by the first case would otherwise still be there for the second, a lost
    // game that must leave none.
    std::filesystem::remove("m/snd.wav");
    PlayTone(1, 3000, 200, 0.1, {});
    Settings.AudioCapture = c.capture;
    Game.GameResult = c.result;
    WriteWonGameTrack(1000);
    EXPECT_EQ(std::filesystem::exists("m/snd.wav"), c.written) << c.capture << " " << c.result;
  }
  EXPECT_TRUE(boxes_.Texts.empty());
}

}  // namespace
}  // namespace vnr5
