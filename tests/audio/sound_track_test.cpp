#include "audio/sound_track.h"

#include <gtest/gtest.h>

namespace vnr5 {
namespace {

// A sound of `frames` frames, each (value, -value).
RecordedSound Constant(int32_t startMs, int16_t value, size_t frames = 1) {
  return {std::vector<StereoFrame>(frames, {value, static_cast<int16_t>(-value)}), startMs, 1,
          false};
}

TEST(SoundTrack, SoundsLandWhereTheMixerPutsThem) {
  // Sound 1 starts last; 2 and 3 start together, and the higher-numbered goes first.
  std::vector<RecordedSound> recording = {Constant(2, 100, 2), Constant(0, 10, 30),
                                          Constant(0, 1, 23)};
  const auto track = MixSoundTrack(recording, 10);
  ASSERT_EQ(track.size(), 46u);  // sound 1 placed at frame 2 x 22050 div 1000 = 44
  EXPECT_EQ(track[0], (StereoFrame{11, -11}));
  EXPECT_EQ(track[22], (StereoFrame{11, -11}));
  EXPECT_EQ(track[23], (StereoFrame{10, -10}));
  EXPECT_EQ(track[30], (StereoFrame{}));
  EXPECT_EQ(track[44], (StereoFrame{100, -100}));
  EXPECT_EQ(track[45], (StereoFrame{100, -100}));
  for (const auto& sound : recording) {
    EXPECT_TRUE(sound.Mixed);
    EXPECT_TRUE(sound.Frames.empty());
  }
}

// Nineteen sounds at millisecond 0: pass j takes only sounds numbered j or higher, so the low
// numbers wait and land at later milliseconds.
TEST(SoundTrack, SoundsBeyondThePassesWait) {
  std::vector<RecordedSound> recording;
  for (int16_t k = 1; k <= 19; ++k) recording.push_back(Constant(0, k));
  const auto track = MixSoundTrack(recording, 10);
  ASSERT_EQ(track.size(), 89u);
  struct Case {
    size_t frame;
    int16_t sum;
  };
  // 10..19 at ms 0, 5..9 at ms 1 (frame 22), 3 and 4 at ms 2, 2 at ms 3, 1 at ms 4.
  const Case cases[] = {{0, 145}, {22, 35}, {44, 7}, {66, 2}, {88, 1}, {1, 0}, {87, 0}};
  for (const auto& c : cases) EXPECT_EQ(track[c.frame].Left, c.sum) << c.frame;
}

TEST(SoundTrack, LoudOverlapsSaturate) {
  // 16-bit wrap-around would turn 30000 + 30000 into -5536.
  std::vector<RecordedSound> recording = {Constant(0, 30000, 100), Constant(1, 30000, 100)};
  const auto track = MixSoundTrack(recording, 10);
  ASSERT_EQ(track.size(), 122u);
  EXPECT_EQ(track[21], (StereoFrame{30000, -30000}));
  for (size_t f = 22; f < 100; ++f) EXPECT_EQ(track[f], (StereoFrame{32767, -32767})) << f;
  EXPECT_EQ(track[100], (StereoFrame{30000, -30000}));
}

TEST(SoundTrack, LengthFollowsTheGameTime) {
  struct Case {
    const char* what;
    std::vector<RecordedSound> recording;
    int32_t elapsedMs;
    size_t frames;
  };
  const Case cases[] = {
      {"nothing recorded", {}, 60500, 0},
      {"a long sound cut at the end", {Constant(60499, 1, 71442)}, 60500, 1334025},
      {"a sound at the last millisecond is not mixed", {Constant(60500, 1, 10)}, 60500, 0},
      {"no game time", {Constant(0, 1, 10)}, 0, 0},
  };
  for (auto c : cases) {
    EXPECT_EQ(MixSoundTrack(c.recording, c.elapsedMs).size(), c.frames) << c.what;
  }
}

}  // namespace
}  // namespace vnr5
