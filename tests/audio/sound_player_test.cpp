/*
 * Runs the sound player against a recording device whose log counts the buffers created and
 * released and keeps the frames of each sound played. A test first installs the player with Open,
 * then plays tones directly or through the world's sound events, and compares the log with
 * Sound.Recording or with a fresh synthesis. The player, the random seed, the sound events and the
 * game state are globals, so they are reset before and after each test. Time comes from elapsedMs,
 * which a test sets by hand.
 */
#include "audio/sound_player.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "audio/recording_sound_device.h"
#include "audio/tone_synth.h"
#include "engine/random.h"
#include "framework/clock.h"
#include "support/current_folder.h"
#include "support/fixed_clock.h"
#include "support/message_box_recorder.h"
#include "support/temp_folder.h"
#include "world/game_state.h"
#include "world/sound_events.h"

namespace vnr5 {
namespace {

using testing::MessageBoxRecorder;

// Both channel gains are 1 and the volume is 10; the false makes the noise come from the game's
// seed instead of the clock.
constexpr ToneSettings kCentred{1, 1, 10, false};

class SoundPlayer : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSound();
    ResetRandom();
    ResetSoundEvents();
    ResetGameState();
  }
  void TearDown() override {
    // The player is shut down while the device still exists, since the fixture's members are
    // destroyed only after TearDown.
    ShutdownSound();
    ResetSound();
    ResetRandom();
    ResetSoundEvents();
    ResetGameState();
  }
  void Open() {
    // The callback reads elapsedMs at each call, so a test may change the time after Open. A
    // failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_EQ(SetUpSound(device, [this] { return elapsedMs; }), kSoundOk);
  }
  SoundDeviceLog& log() { return *device.Log; }

  RecordingSoundDevice device;
  int32_t elapsedMs = 0;
  MessageBoxRecorder boxes;
};

TEST_F(SoundPlayer, SetUpProvesTheLongestBufferAndInstallsThePlayer) {
  Open();
  EXPECT_EQ(log().BuffersCreated, 1);
  EXPECT_TRUE(log().Played.empty());
  InstalledTonePlayer().PlayTone(1, 3000, 200, 0.1, kCentred);
  EXPECT_EQ(log().Played.size(), 1u);
  ShutdownSound();
  EXPECT_FALSE(log().IsOpen);
  EXPECT_EQ(log().BuffersReleased, log().BuffersCreated);
  // After the shutdown the installed player drops a tone silently: the count stays at 1 and no box
  // appears.
  InstalledTonePlayer().PlayTone(1, 3000, 200, 0.1, kCentred);
  EXPECT_EQ(log().Played.size(), 1u);
  EXPECT_TRUE(boxes.Texts.empty());
}

TEST_F(SoundPlayer, SetUpFailuresReturnTheirStatus) {
  log().OpenFails = kSoundNoDriver;
  EXPECT_EQ(SetUpSound(device, {}), kSoundNoDriver);
  EXPECT_TRUE(boxes.Texts.empty());
  log().OpenFails = kSoundOk;
  // The device now opens but refuses the trial buffer, so set-up has to close it again before
  // returning the status.
  log().CreateFails = kSoundOutOfMemory;
  EXPECT_EQ(SetUpSound(device, {}), kSoundOutOfMemory);
  ASSERT_EQ(boxes.Texts.size(), 1u);
  EXPECT_EQ(boxes.Texts[0],
            "The DirectSound subsystem could not allocate sufficient memory to complete the "
            "caller?s request");
  EXPECT_FALSE(log().IsOpen);
  EXPECT_EQ(PlayTone(1, 3000, 200, 0.1, kCentred), kSoundInvalidCall);
}

TEST_F(SoundPlayer, NineteenthOverlappingSoundIsDropped) {
  Open();
  // The nineteenth call also returns kSoundOk: finding all 18 slots busy drops the sound without
  // being an error.
  for (int i = 0; i < 19; ++i) EXPECT_EQ(PlayTone(3, 1500, 1000, 2, kCentred), kSoundOk);
  EXPECT_EQ(log().Played.size(), 18u);
  EXPECT_EQ(CountPlayingSounds(), 18);
  EXPECT_EQ(Sound.Recording.size(), 18u);
  // Once they have ended the lowest slot is taken again and its old buffer released.
  device.FinishPlaying();
  EXPECT_EQ(CountPlayingSounds(), 0);
  PlayTone(3, 1500, 1000, 2, kCentred);
  EXPECT_EQ(CountPlayingSounds(), 1);
  EXPECT_TRUE(Sound.Slots[0]->IsPlaying());
  // Ended sounds keep their buffers until their slot is reused, so 17 of the 18 are still
  // unreleased here.
  EXPECT_EQ(log().BuffersReleased, 1);
  StopAllSounds();
  EXPECT_EQ(CountPlayingSounds(), 0);
}

TEST_F(SoundPlayer, LongSoundIsCutAndRecordedWithItsStart) {
  Open();
  elapsedMs = 1234;
  PlayTone(2, 1000, 2000, 5, kCentred);
  ASSERT_EQ(log().Played.size(), 1u);
  // Five seconds would be 110250 frames; the cut at 3.24 s leaves 3.24 x 22050 = 71442.
  EXPECT_EQ(log().Played[0].size(), 71442u);
  ASSERT_EQ(Sound.Recording.size(), 1u);
  EXPECT_EQ(Sound.Recording[0].Frames, log().Played[0]);
  EXPECT_EQ(Sound.Recording[0].StartMs, 1234);
  EXPECT_EQ(Sound.Recording[0].Kind, 2);
}

TEST_F(SoundPlayer, RecordingKeepsFourHundredSounds) {
  Open();
  for (int i = 0; i < 401; ++i) {
    PlayTone(1, 3000, 200, 0.1, kCentred);
    // Without this the slots would fill after 18 sounds, and the recording would never reach its
    // limit.
    device.FinishPlaying();
  }
  EXPECT_EQ(log().Played.size(), 401u);
  // The 401st sound is still played; only its recording is left out.
  EXPECT_EQ(Sound.Recording.size(), 400u);
  ClearSoundRecording();
  EXPECT_TRUE(Sound.Recording.empty());
}

TEST_F(SoundPlayer, RefusedBufferShowsItsTextAndDropsTheSound) {
  Open();
  log().LockFails = kSoundInvalidCall;
  EXPECT_EQ(PlayTone(1, 3000, 200, 0.1, kCentred), kSoundInvalidCall);
  ASSERT_EQ(boxes.Texts.size(), 1u);
  EXPECT_EQ(boxes.Texts[0], "This function is not valid for the current state of this object");
  EXPECT_TRUE(log().Played.empty());
  EXPECT_TRUE(Sound.Recording.empty());
  EXPECT_EQ(PlayTone(7, 3000, 200, 0.1, kCentred), kSoundInvalidParameter);
}

TEST_F(SoundPlayer, SoundsLeaveTheGameSeedAlone) {
  Open();
  Random.Seed = 4242;
  PlayTone(2, 1000, 2000, 2, kCentred);
  // Synthesis draws its noise from this seed, so the player has to put the old value back, or each
  // sound would shift the game's later draws.
  EXPECT_EQ(Random.Seed, 4242u);
  // Synthesised from the game's seed as it was.
  EXPECT_EQ(log().Played[0], SynthesizeTone(2, 1000, 2000, 2, kCentred));
}

TEST_F(SoundPlayer, RandomGameDrawsNoiseFromTheClock) {
  // The last two fields give the seed expected below: 1 x 1000 + 500 = 1500.
  testing::FixedClock clock{0, {0, 0, 1, 500}};
  SetGameClock(&clock);
  Open();
  Random.Seed = 4242;
  PlayTone(3, 1500, 1000, 2, {1, 1, 10, true});
  // The clock is local to this test, so the global pointer to it must be cleared before it goes
  // out of scope.
  SetGameClock(nullptr);
  EXPECT_EQ(Random.Seed, 4242u);
  Random.Seed = 1500;
  EXPECT_EQ(log().Played[0], SynthesizeTone(3, 1500, 1000, 2, kCentred));
}

// Through the world's sound events: guns keep their first synthesis, pan and volume included,
// until the caches are reset; rockets follow the volume at once.
TEST_F(SoundPlayer, GunSoundsKeepTheirFirstSynthesis) {
  // Noise drawn from the seed can be repeated, which the exact comparisons below depend on.
  Game.RandomGame = false;
  Open();
  SoundEvent(kSoundFriendlyShot, {0, 0, 0}, {-1000, 0, 0});
  SoundEvent(kSoundRocketLaunch, {0, 0, 0}, {-1000, 0, 0});
  SoundEvents.SoundVolume = 40;
  SoundEvent(kSoundFriendlyShot, {0, 0, 0}, {1000, 0, 0});
  SoundEvent(kSoundRocketLaunch, {0, 0, 0}, {1000, 0, 0});
  ASSERT_EQ(log().Played.size(), 4u);
  EXPECT_EQ(log().Played[2], log().Played[0]);
  // What the second position and volume give: nothing on the left, 2.5 on the right, volume 40.
  const ToneSettings louder{0, 2.5, 40, false};
  Random.Seed = 0;
  EXPECT_EQ(log().Played[3], SynthesizeTone(2, 1000, 8000, 2, louder));
  ResetSoundCaches();
  // The comparison above has moved the seed. This event synthesises from the moved value and puts
  // it back, so the next comparison starts from the same seed.
  SoundEvent(kSoundFriendlyShot, {0, 0, 0}, {1000, 0, 0});
  EXPECT_EQ(log().Played[4], SynthesizeTone(1, 3000, 800, 0.1, louder));
}

TEST_F(SoundPlayer, SoundOffPlaysAndRecordsNothing) {
  Open();
  SoundEvents.SoundOn = false;
  for (int event = 1; event <= 4; ++event) SoundEvent(event, {0, 0, 0}, {0, 0, 500});
  EXPECT_TRUE(log().Played.empty());
  EXPECT_TRUE(Sound.Recording.empty());
}

TEST_F(SoundPlayer, TrackIsWrittenIntoTheCaptureFolder) {
  testing::TempFolder folder;
  // The track goes to the relative path m/snd.wav, so the working folder decides where it lands.
  testing::CurrentFolder here(folder.File(""));
  Open();
  elapsedMs = 100;
  PlayTone(1, 3000, 200, 0.1, kCentred);
  EXPECT_FALSE(WriteSoundTrack(200));
  ASSERT_EQ(boxes.Texts.size(), 1u);
  EXPECT_EQ(boxes.Texts[0], "m/snd.wav: No such file or directory");

  std::filesystem::create_directory("m");
  // Mixing empties a recorded sound's frames, so the second attempt is given a newly recorded one.
  ClearSoundRecording();
  PlayTone(1, 3000, 200, 0.1, kCentred);
  ASSERT_TRUE(WriteSoundTrack(200));
  // Placed at frame 2205 and cut at Round(200 x 22.05) = 4410 frames.
  EXPECT_EQ(std::filesystem::file_size("m/snd.wav"), 44u + 4410 * 4);
}

}  // namespace
}  // namespace vnr5
