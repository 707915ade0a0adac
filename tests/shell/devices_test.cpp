// Device start-up in its order, and what the user is told when a device fails.
#include "shell/devices.h"

#include <gtest/gtest.h>

#include "audio/recording_sound_device.h"
#include "audio/sound_errors.h"
#include "audio/sound_player.h"
#include "audio/tone_player.h"
#include "engine/gfx_null_device.h"
#include "engine/graphics_state.h"
#include "framework/message_box.h"
#include "support/message_box_recorder.h"

namespace vnr5 {
namespace {

class DeviceStartUp : public ::testing::Test {
 protected:
  // The recorder, made before this body runs, has installed itself as the message host.
  DeviceStartUp() {
    ResetGraphics();
    Application.TerminateRequested = false;
    ResetSound();
  }
  ~DeviceStartUp() override {
    ShutdownSound();
    ResetGraphics();
    ResetApplication();
  }

  testing::MessageBoxRecorder messages_;
  NullGfxPlatform graphics_;
  RecordingSoundDevice sound_;
};

TEST_F(DeviceStartUp, EveryStepSucceedingLeavesNoMessage) {
  EXPECT_TRUE(InitDevices({&graphics_, &sound_}, 887, 668, false));
  EXPECT_TRUE(messages_.Texts.empty());
  EXPECT_FALSE(Application.TerminateRequested);
  EXPECT_TRUE(sound_.Log->IsOpen);
}

TEST_F(DeviceStartUp, AFailingStepIsReportedAndTheLaterStepsStillRun) {
  graphics_.RefuseAll = kGfxOutOfVideoMemory;
  EXPECT_FALSE(InitDevices({&graphics_, &sound_}, 887, 668, false));
  ASSERT_FALSE(messages_.Texts.empty());
  EXPECT_EQ(messages_.Texts.front(), "Direct3D Err Out of video memory");
  EXPECT_TRUE(Application.TerminateRequested);
  // The sound step ran after the failed graphics step.
  EXPECT_TRUE(sound_.Log->IsOpen);
}

// The device's own advice, when it has one, goes on a line under the error; the game goes on
// silent, still recording the sound track.
TEST_F(DeviceStartUp, ASoundFailureIsToldOnceAndTheGamePlaysSilent) {
  const std::string error = "The game plays without sound: DirectSound Err " +
                            std::string(SoundErrorText(kSoundNoDriver));
  struct Case {
    std::string advice;
    std::string message;
  };
  const Case cases[] = {
      {"", error},
      {"Start with ALSOFT_DRIVERS=null", error + "\nStart with ALSOFT_DRIVERS=null"},
  };
  for (const auto& c : cases) {
    ResetSound();
    messages_.Texts.clear();
    Application.TerminateRequested = false;
    sound_.Log->OpenFails = kSoundNoDriver;
    sound_.Log->Advice = c.advice;
    EXPECT_TRUE(InitDevices({&graphics_, &sound_}, 887, 668, false));
    EXPECT_EQ(messages_.Texts, std::vector<std::string>{c.message}) << c.advice;
    EXPECT_FALSE(Application.TerminateRequested);
    EXPECT_EQ(InstalledTonePlayer().PlayTone(1, 3000, 200, 0.1, {}), kSoundOk);
    EXPECT_EQ(Sound.Recording.size(), 1u);
    EXPECT_FALSE(sound_.Log->IsOpen);
  }
}

TEST_F(DeviceStartUp, ReportTextsFallBackToTheCodeInDecimal) {
  struct Case {
    int component;
    int32_t result;
    std::string text;
  };
  const Case cases[] = {
      {kComponentGraphics, 12345, "Direct3D Err 12345"},
      {kComponentDisplay, kGfxInvalidCall, "DirectDraw Err Invalid call"},
      {kComponentGraphics, kGfxOk, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(DeviceErrorText(c.component, c.result), c.text);
  ReportDeviceError(kComponentGraphics, kGfxOk);
  EXPECT_TRUE(messages_.Texts.empty());
  EXPECT_FALSE(Application.TerminateRequested);
}

}  // namespace
}  // namespace vnr5
