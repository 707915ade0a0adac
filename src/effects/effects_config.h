// The effects' capacities in one place: the frames the flame animation keeps.
#pragma once

#include <cstdint>

namespace vnr5 {

// Flame frames held at most; a longer animation asked for builds as many as fit.
inline constexpr int32_t kFlameFrameCapacity = 40;

}  // namespace vnr5
