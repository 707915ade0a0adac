// The mixing sound device: each played buffer lands in the track at the position of its play,
// is heard to its end or its stop, and keeps its slot busy just as long.
#include "audio/mixing_sound_device.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace vnr5 {
namespace {

// A buffer of `frames` frames, every sample `value`, played at the device's position.
std::unique_ptr<SoundBuffer> PlayBuffer(MixingSoundDevice& device, int32_t frames, int16_t value) {
  std::unique_ptr<SoundBuffer> buffer;
  EXPECT_EQ(device.CreateBuffer(frames, buffer), kSoundOk);
  std::span<StereoFrame> samples;
  EXPECT_EQ(buffer->Lock(samples), kSoundOk);
  for (StereoFrame& f : samples) f = {value, static_cast<int16_t>(-value)};
  buffer->Unlock();
  buffer->Play();
  return buffer;
}

std::vector<int16_t> Lefts(const std::vector<StereoFrame>& frames) {
  std::vector<int16_t> lefts;
  for (const StereoFrame& f : frames) lefts.push_back(f.Left);
  return lefts;
}

TEST(MixingSoundDevice, SoundsLandWhereTheyArePlayedAndEndOrStopThere) {
  MixingSoundDevice device;
  ASSERT_EQ(device.Open(), kSoundOk);
  device.MoveTo(2);
  auto a = PlayBuffer(device, 4, 1000);  // frames 2 to 5
  device.MoveTo(4);
  auto b = PlayBuffer(device, 10, 30000);  // frames 4 to 13, stopped at 7
  device.MoveTo(5);
  EXPECT_TRUE(a->IsPlaying());
  device.MoveTo(6);
  EXPECT_FALSE(a->IsPlaying());
  EXPECT_TRUE(b->IsPlaying());
  // Taken in two parts: the second goes on where the first ended.
  const std::vector<StereoFrame> first = device.Take();
  EXPECT_EQ(Lefts(first), (std::vector<int16_t>{0, 0, 1000, 1000, 31000, 31000}));
  EXPECT_EQ(first[4].Right, -31000);
  device.MoveTo(7);
  b->Stop();
  EXPECT_FALSE(b->IsPlaying());
  // Louder than the samples hold: saturated.
  auto c = PlayBuffer(device, 2, 10000);
  auto d = PlayBuffer(device, 2, 30000);
  device.MoveTo(10);
  EXPECT_EQ(Lefts(device.Take()), (std::vector<int16_t>{30000, 32767, 32767, 0}));
}

}  // namespace
}  // namespace vnr5
