/*
 * Checks how SoundEvent turns a listener position and a source position into left and right gains,
 * and which tone each event plays. A recording player stands in for the real one, so nothing is
 * heard and each PlayTone call can be compared afterwards. SoundEvents and Game are globals, so
 * the fixture resets both before and after each test.
 */
#include "world/sound_events.h"

#include <gtest/gtest.h>

#include <vector>

#include "audio/tone_player.h"
#include "world/game_state.h"

namespace vnr5 {
namespace {

struct Tone {
  int kind;
  double frequency;
  double amplitude;
  double duration;
  // The defaulted comparison is exact, with no tolerance for the doubles, so expected tones must
  // be values the code reaches without rounding error.
  bool operator==(const Tone&) const = default;
};

struct Mix {
  double left;
  double right;
  double volume;
  bool reseed;
  bool operator==(const Mix&) const = default;
};

class RecordingTonePlayer : public TonePlayer {
 public:
  SoundStatus PlayTone(int kind, double frequency, double amplitude, double duration,
                       const ToneSettings& settings) override {
    tones.push_back({kind, frequency, amplitude, duration});
    mixes.push_back(
        {settings.LeftGain, settings.RightGain, settings.Volume, settings.ReseedFromClock});
    return kSoundOk;
  }
  std::vector<Tone> tones;
  std::vector<Mix> mixes;
};

class SoundEventsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSoundEvents();
    ResetGameState();
    InstallTonePlayer(&player);
  }
  void TearDown() override {
    // The installed pointer refers to a member of this fixture, so it must be taken out before the
    // fixture is destroyed.
    InstallTonePlayer(nullptr);
    ResetSoundEvents();
    ResetGameState();
  }
  RecordingTonePlayer player;
};

TEST_F(SoundEventsTest, GainsFollowDirectionAndDistance) {
  struct Case {
    const char* what;
    Vec3 source;
    double left;
    double right;
  };
  // With the identity view the listener's left is -x. Sources 1000 units away hear 2.5.
  const Case cases[] = {
      {"at the listener", {0, 0, 0}, 0, 0.3},     {"straight ahead", {0, 0, 1000}, 0, 2.5},
      {"straight behind", {0, 0, -1000}, 0, 2.5}, {"fully left", {-1000, 0, 0}, 2.5, 0},
      {"fully right", {1000, 0, 0}, 0, 2.5},      {"a little left", {-10, 0, 999.95f}, 0.25, 2.25},
      {"at 500 units", {-500, 0, 0}, 1, 0},       {"at 300 units", {-300, 0, 0}, 0.3, 0},
      {"at 399 units", {-399, 0, 0}, 0.3, 0},     {"at 400 units", {-400, 0, 0}, 1, 0},
      {"at 900 units", {-900, 0, 0}, 1, 0},       {"at 901 units", {-901, 0, 0}, 2500.0 / 901, 0},
      {"at 2500 units", {0, 0, 2500}, 0, 1},
  };
  // Distance alone gives 0.3 below 400 units, 1 from 400 to 900, and 2500 / distance beyond that.
  // The left share is the square root of the leftward part of the direction: 10 of 1000 units is
  // 0.01, whose root 0.1 gives 0.25 of 2.5 to the left and 2.25 to the right.
  for (const auto& c : cases) {
    SoundEvent(7, {0, 0, 0}, c.source);
    EXPECT_NEAR(SoundEvents.LeftGain, c.left, 1e-4) << c.what;
    EXPECT_NEAR(SoundEvents.RightGain, c.right, 1e-4) << c.what;
  }
  // Event 7 sets the gains but plays no tone, which lets the table above probe the gains alone.
  EXPECT_TRUE(player.tones.empty());
}

TEST_F(SoundEventsTest, EventsPlayTheirTones) {
  // Amplitudes scale with the volume: 205 is 20 x 10.25, and 2050 is 200 x 10.25.
  SoundEvents.SoundVolume = 10.25;
  for (int event = 1; event <= 4; ++event) SoundEvent(event, {0, 0, 0}, {0, 0, 500});
  const std::vector<Tone> expected = {
      {1, 3000, 205, 0.1}, {2, 1000, 2050, 2}, {3, 1500, 1025, 2}, {4, 5000, 820, 0.1}};
  EXPECT_EQ(player.tones, expected);
  // Straight ahead at 500 units: right channel only, at distance gain 1. A numbered game keeps
  // its sounds on the game's seed.
  const Mix mix{0, 1, 10.25, true};
  EXPECT_EQ(player.mixes, std::vector<Mix>(4, mix));
  Game.RandomGame = false;
  SoundEvent(1, {0, 0, 0}, {0, 0, 500});
  EXPECT_FALSE(player.mixes.back().reseed);
}

TEST_F(SoundEventsTest, SoundOffChangesNothing) {
  SoundEvents.SoundOn = false;
  SoundEvent(2, {0, 0, 0}, {-1000, 0, 0});
  // Both gains still hold the 1.0 left by the reset; with sound on, this source would give 2.5 and
  // 0.
  EXPECT_EQ(SoundEvents.LeftGain, 1.0);
  EXPECT_EQ(SoundEvents.RightGain, 1.0);
  EXPECT_TRUE(player.tones.empty());
}

TEST_F(SoundEventsTest, DirectionIsSeenThroughTheView) {
  // A view turned a quarter round: its left now points along -z.
  SoundEvents.ListenerAxes = RotationFromAngles({0, 1.5707964f, 0});
  SoundEvent(7, {0, 0, 0}, {0, 0, 1000});
  EXPECT_NEAR(SoundEvents.LeftGain, 0, 1e-4);
  EXPECT_NEAR(SoundEvents.RightGain, 2.5, 1e-4);
  SoundEvent(7, {0, 0, 0}, {0, 0, -1000});
  EXPECT_NEAR(SoundEvents.LeftGain, 2.5, 1e-4);
}

}  // namespace
}  // namespace vnr5
