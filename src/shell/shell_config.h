// The shell's limits in one place: the window's sizes, the frame rates the pacing allows and the
// most particles the settings let a player ask for.
#pragma once

#include <cstdint>

namespace vnr5 {

// The client area the window opens with, and the least it can be made.
inline constexpr int32_t kStartClientWidth = 1232;
inline constexpr int32_t kStartClientHeight = 672;
inline constexpr int32_t kMinClientWidth = 995;
inline constexpr int32_t kMinClientHeight = 560;

// The least and most forced frame rate the pacing uses.
inline constexpr int32_t kMinFrameRate = 10;
inline constexpr int32_t kMaxFrameRate = 100;

// A player may want no particles at all, or many more than the defaults, but not so many that a
// battle crawls.
inline constexpr int32_t kMostParticles = 1000;

}  // namespace vnr5
