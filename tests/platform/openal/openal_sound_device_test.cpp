#include "platform/openal/openal_sound_device.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string_view>
#include <thread>

#include "audio/recording_sound_device.h"
#include "audio/sound_player.h"
#include "support/message_box_recorder.h"

namespace vnr5 {
namespace {

// Waits up to two seconds for the buffer to finish on its own.
bool EndsByItself(SoundBuffer& buffer) {
  for (int i = 0; i < 200 && buffer.IsPlaying(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return !buffer.IsPlaying();
}

// The OpenAL Soft output drivers this run was started with.
bool DriversAre(std::string_view drivers) {
  const char* value = std::getenv("ALSOFT_DRIVERS");
  return value && drivers == value;
}

// These run on OpenAL's silent output (ALSOFT_DRIVERS=null), which plays in real time.
class OpenAlOutput : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!DriversAre("null")) {
      GTEST_SKIP() << "needs ALSOFT_DRIVERS=null";
    }
    ResetSound();
  }
  void TearDown() override {
    ShutdownSound();
    ResetSound();
    device.Close();
  }
  OpenAlSoundDevice device;
};

TEST_F(OpenAlOutput, BufferPlaysOnceAndStops) {
  ASSERT_EQ(device.Open(), kSoundOk);
  std::unique_ptr<SoundBuffer> buffer;
  ASSERT_EQ(device.CreateBuffer(2205, buffer), kSoundOk);
  EXPECT_FALSE(buffer->IsPlaying());
  std::span<StereoFrame> frames;
  ASSERT_EQ(buffer->Lock(frames), kSoundOk);
  ASSERT_EQ(frames.size(), 2205u);
  for (size_t i = 0; i < frames.size(); ++i) frames[i] = {int16_t(i % 64 * 100), 0};
  ASSERT_EQ(buffer->Unlock(), kSoundOk);
  ASSERT_EQ(buffer->Play(), kSoundOk);
  EXPECT_TRUE(buffer->IsPlaying());
  EXPECT_TRUE(EndsByItself(*buffer));
  // Refilled and played again, then stopped early.
  ASSERT_EQ(buffer->Lock(frames), kSoundOk);
  ASSERT_EQ(buffer->Unlock(), kSoundOk);
  ASSERT_EQ(buffer->Play(), kSoundOk);
  ASSERT_EQ(buffer->Stop(), kSoundOk);
  EXPECT_FALSE(buffer->IsPlaying());
  EXPECT_EQ(device.CreateBuffer(0, buffer), kSoundInvalidParameter);
}

TEST_F(OpenAlOutput, GameSoundsRunOnTheSilentOutput) {
  testing::MessageBoxRecorder boxes;
  ASSERT_EQ(SetUpSound(device, [] { return 0; }), kSoundOk);
  for (int kind = 1; kind <= 4; ++kind) {
    EXPECT_EQ(InstalledTonePlayer().PlayTone(kind, 3000, 2000, 0.1 + kind / 10.0, {}), kSoundOk);
  }
  EXPECT_EQ(CountPlayingSounds(), 4);
  StopAllSounds();
  EXPECT_EQ(CountPlayingSounds(), 0);
  ShutdownSound();
  EXPECT_TRUE(boxes.Texts.empty());
}

// Run with ALSOFT_DRIVERS naming no driver: a machine without a usable output.
TEST(OpenAlWithoutOutput, SetUpFailsWithNoDriver) {
  if (!DriversAre("none")) {
    GTEST_SKIP() << "needs ALSOFT_DRIVERS=none";
  }
  OpenAlSoundDevice device;
  EXPECT_EQ(SetUpSound(device, {}), kSoundNoDriver);
  EXPECT_NE(device.SetUpAdvice().find("ALSOFT_DRIVERS=null"), std::string::npos);
  std::unique_ptr<SoundBuffer> buffer;
  EXPECT_EQ(device.CreateBuffer(10, buffer), kSoundInvalidCall);
}

}  // namespace
}  // namespace vnr5
