// The sound-track mixer.
#include "audio/sound_track.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "framework/numbers.h"

namespace vnr5 {

namespace {

int16_t AddSaturated(int16_t a, int16_t b) {
  return static_cast<int16_t>(std::clamp(int32_t{a} + b, -32767, 32767));
}

// The unmixed sound (0-based index from `first` on) that started by `ms`: the earliest, of equal
// starts the last.
std::optional<size_t> NextSound(const std::vector<RecordedSound>& recording, size_t first,
                                int32_t ms) {
  std::optional<size_t> best;
  for (size_t i = first; i < recording.size(); ++i) {
    const RecordedSound& sound = recording[i];
    if (sound.Mixed || sound.StartMs > ms) continue;
    if (!best || sound.StartMs <= recording[*best].StartMs) best = i;
  }
  return best;
}

// The first millisecond from `ms` on at which an unmixed sound has started.
std::optional<int32_t> NextBusyMs(const std::vector<RecordedSound>& recording, int32_t ms) {
  std::optional<int32_t> next;
  for (const RecordedSound& sound : recording) {
    if (sound.Mixed) continue;
    const int32_t start = std::max(sound.StartMs, ms);
    if (!next || start < *next) next = start;
  }
  return next;
}

}  // namespace

void MixInto(std::span<StereoFrame> into, std::span<const StereoFrame> add) {
  const size_t n = std::min(into.size(), add.size());
  for (size_t f = 0; f < n; ++f) {
    into[f] = {AddSaturated(into[f].Left, add[f].Left), AddSaturated(into[f].Right, add[f].Right)};
  }
}

std::vector<StereoFrame> MixSoundTrack(std::vector<RecordedSound>& recording, int32_t elapsedMs) {
  const int64_t length =
      std::max(0, RoundHalfEven(static_cast<double>(elapsedMs) * kSoundFrameRate / 1000));
  // Grows as far as the sounds reach, so a long game's silence after the last sound costs nothing.
  std::vector<StereoFrame> track;
  // Only the milliseconds at which some sound waits can mix anything, and each of them mixes at
  // least one: the walk jumps straight between them.
  for (std::optional<int32_t> ms = NextBusyMs(recording, 0); ms && *ms < elapsedMs;
       ms = NextBusyMs(recording, *ms + 1)) {
    const int64_t offset = int64_t{*ms} * kSoundFrameRate / 1000;
    for (size_t j = 0; j < kSoundSlotCount; ++j) {
      const std::optional<size_t> chosen = NextSound(recording, j, *ms);
      if (!chosen) continue;
      RecordedSound& sound = recording[*chosen];
      const int64_t end = std::min<int64_t>(offset + std::ssize(sound.Frames), length);
      if (end > std::ssize(track)) track.resize(static_cast<size_t>(end));
      if (end > offset) {
        MixInto(std::span(track).subspan(static_cast<size_t>(offset),
                                         static_cast<size_t>(end - offset)),
                sound.Frames);
      }
      sound.Frames = {};
      sound.Mixed = true;
    }
  }
  return track;
}

}  // namespace vnr5
