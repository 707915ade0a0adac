#include "audio/tone_synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>

#include "engine/random.h"

namespace vnr5 {
namespace {

class ToneSynth : public ::testing::Test {
 protected:
  void SetUp() override { ResetRandom(); }
  void TearDown() override { ResetRandom(); }
};

TEST_F(ToneSynth, DurationsBecomeFrameCounts) {
  struct Case {
    double duration;
    int32_t frames;
  };
  const Case cases[] = {{0.1, 2205}, {2, 44100}, {3.24, 71442}, {5, 71442}, {0, 0}, {-1, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(ToneFrameCount(c.duration), c.frames) << c.duration;
    EXPECT_EQ(SynthesizeTone(1, 3000, 200, c.duration, {}).size(), size_t(c.frames)) << c.duration;
  }
}

// At 5512.5 Hz a period is exactly four frames, so with no noise (volume 0) the sine is 0, 1, 0,
// -1 and every sample shows the attack (0.1 growing by 1.03 per frame) and the decay (from the
// previous frame: exp(-(i - 1) x 2.7 / n)).
TEST_F(ToneSynth, ShortToneFollowsAttackAndDecay) {
  const auto frames = SynthesizeTone(1, 5512.5, 1000, 0.1, {1.0, 0.5, 0, false});
  struct Case {
    size_t index;
    int16_t left;
    int16_t right;
  };
  // Frame 3: -1000 x 0.1 x 1.03^3 x exp(-2 x 2.7 / 2205) = -109.006; the right channel is half.
  const Case cases[] = {{0, 0, 0}, {1, 103, 52}, {2, 0, 0}, {3, -109, -55}};
  for (const auto& c : cases) {
    EXPECT_EQ(frames[c.index].Left, c.left) << c.index;
    EXPECT_EQ(frames[c.index].Right, c.right) << c.index;
  }
}

TEST_F(ToneSynth, LongToneSwellsSlowlyAndFades) {
  const auto frames = SynthesizeTone(1, 5512.5, 1000, 2, {1, 1, 0, false});
  // Attack 0.1 x 1.008 at frame 1, full after about 290 frames.
  EXPECT_EQ(frames[1].Left, 101);
  const auto peak = [&](size_t from, size_t to) {
    int peakValue = 0;
    for (size_t i = from; i < to; ++i) peakValue = std::max(peakValue, std::abs(frames[i].Left));
    return peakValue;
  };
  EXPECT_GT(peak(0, 400), 900);
  // By the end the decay exp(-3.6) and the late factor 0.98 leave under 3 %.
  EXPECT_LT(peak(frames.size() - 400, frames.size()), 30);
}

// The boundary between short and long sounds: frame 1 of a 5512.5 Hz tone is 1000 x sin(pi/4)
// x the attack after one frame, 0.1 x 1.008 for a long sound and 0.1 x 1.03 for a short one.
TEST_F(ToneSynth, HalfASecondIsTheShortestLongSound) {
  const struct {
    double duration;
    int16_t frame1;
  } cases[] = {{0.5, 101}, {0.4999, 103}, {2, 101}, {0.1, 103}};
  for (const auto& c : cases) {
    EXPECT_EQ(SynthesizeTone(1, 5512.5, 1000, c.duration, {1, 1, 0, false})[1].Left, c.frame1)
        << c.duration;
  }
}

// The pitch first drifts at frame 16, when the period counter (0.25 per frame at 5512.5 Hz)
// passes 4: to 0.9 x f for the gun, 0.98 x f + RandomReal(2100) - 1050 for the rocket, 0.99 x f
// + RandomReal(410) - 205 for the explosion and 0.8 x f for the enemy gun. With the volume at 0
// the noise adds nothing but still draws, so from seed 5 the drifts are 4961.25, 4710.0764,
// 5322.2363 and 4410 Hz. Frame 15 is the same for every kind.
TEST_F(ToneSynth, EachKindDriftsItsPitchItsOwnWay) {
  const struct {
    int kind;
    std::array<int16_t, 5> frames15to19;
  } cases[] = {
      {1, {-153, -93, -144, 52, 169}},
      {2, {-153, 78, -119, -138, 62}},
      {3, {-153, -120, 98, 138, -88}},
      {4, {-153, 150, 95, -98, -163}},
  };
  for (const auto& c : cases) {
    Random.Seed = 5;
    const auto frames = SynthesizeTone(c.kind, 5512.5, 1000, 0.1, {1, 1, 0, false});
    for (size_t i = 0; i < c.frames15to19.size(); ++i) {
      EXPECT_EQ(frames[15 + i].Left, c.frames15to19[i]) << "kind " << c.kind << " frame " << 15 + i;
    }
  }
}

// At even frames of a 5512.5 Hz tone the sine is 0 and a sample is the noise alone: from seed 11
// the same draws scaled by each kind's half-width (5, 150, 100 and 40 thousandths of the amplitude
// per volume step), times the attack.
TEST_F(ToneSynth, EachKindHasItsOwnNoiseWidth) {
  const struct {
    int kind;
    std::array<int16_t, 4> frames0to6;
  } cases[] = {
      {1, {-8, 6, 9, 6}},
      {2, {-232, 187, 267, 165}},
      {3, {-155, 125, 178, 110}},
      {4, {-62, 50, 71, 44}},
  };
  for (const auto& c : cases) {
    Random.Seed = 11;
    const auto frames = SynthesizeTone(c.kind, 5512.5, 1000, 0.1, {1, 1, 50, false});
    for (size_t i = 0; i < c.frames0to6.size(); ++i) {
      EXPECT_EQ(frames[2 * i].Left, c.frames0to6[i]) << "kind " << c.kind << " frame " << 2 * i;
    }
  }
}

// Past 80 % of a sound the envelope of the frame before is taken 0.98 times: frame 17642 of a
// one-second gun tone is the first so faded (-350 rather than -357).
TEST_F(ToneSynth, TheLastFifthFadesFaster) {
  const auto frames = SynthesizeTone(1, 5512.5, 30000, 1, {1, 1, 0, false});
  const int16_t expected[] = {-834, -681, -522, -350, -184, -17};
  for (size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(frames[17639 + i].Left, expected[i]) << 17639 + i;
  }
}

TEST_F(ToneSynth, GainsPanTheChannels) {
  Random.Seed = 7;
  const auto frames = SynthesizeTone(3, 1500, 1000, 2, {0, 2.5, 10, false});
  bool heard = false;
  for (const auto& f : frames) {
    ASSERT_EQ(f.Left, 0);
    heard = heard || f.Right != 0;
  }
  EXPECT_TRUE(heard);
}

TEST_F(ToneSynth, LoudSamplesStayWithinFullScale) {
  Random.Seed = 3;
  const auto frames = SynthesizeTone(2, 1000, 100000, 2, {3, 3, 50, false});
  int16_t lowest = 0;
  int16_t highest = 0;
  for (const auto& f : frames) {
    lowest = std::min({lowest, f.Left, f.Right});
    highest = std::max({highest, f.Left, f.Right});
  }
  EXPECT_EQ(lowest, -32767);
  EXPECT_EQ(highest, 32767);
}

// A numbered game replays its sounds: the noise comes only from the seed, one draw per frame for
// the guns, one more per pitch step for rockets and explosions.
TEST_F(ToneSynth, NoiseComesFromTheGameSeed) {
  for (int kind = 1; kind <= 4; ++kind) {
    Random.Seed = 1234;
    const auto first = SynthesizeTone(kind, 3000, 500, 0.3, {});
    const uint32_t after = Random.Seed;
    Random.Seed = 1234;
    EXPECT_EQ(SynthesizeTone(kind, 3000, 500, 0.3, {}), first) << kind;
    EXPECT_EQ(Random.Seed, after) << kind;
    Random.Seed = 1234;
    for (size_t i = 0; i < first.size(); ++i) RandomInt(1);
    if (kind == 1 || kind == 4) {
      EXPECT_EQ(Random.Seed, after) << kind;
    } else {
      EXPECT_NE(Random.Seed, after) << kind;
    }
  }
}

TEST_F(ToneSynth, VolumeScalesOnlyTheNoise) {
  const auto quiet = SynthesizeTone(4, 5000, 800, 0.1, {1, 1, 0, false});
  Random.Seed = 99;
  const auto noisy = SynthesizeTone(4, 5000, 800, 0.1, {1, 1, 50, false});
  EXPECT_NE(quiet, noisy);
  // Kind 4 adds up to +-40 x 50 x 800 / 1000 = 1600 before the envelope.
  for (size_t i = 0; i < quiet.size(); ++i) {
    ASSERT_LE(std::abs(quiet[i].Left - noisy[i].Left), 1601) << i;
  }
}

}  // namespace
}  // namespace vnr5
