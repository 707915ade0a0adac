// The sound layer's capacities in one place: what plays at once and what a battle's recording
// keeps.
#pragma once

#include <cstddef>

namespace vnr5 {

// Sound buffers that can play at once; the mixer takes up to as many sounds per millisecond.
inline constexpr size_t kSoundSlotCount = 18;
// Sounds the recording of a battle keeps for its sound track.
inline constexpr size_t kRecordedSoundsMax = 400;

}  // namespace vnr5
