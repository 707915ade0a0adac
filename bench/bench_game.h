// A numbered Show battle prepared in the game's data folder the way the window prepares it, for
// the benchmarks to step and draw.
#pragma once

#include <cstdint>

#include "engine/gfx_device.h"
#include "shell/headless_game.h"

namespace vnr5::bench {

// The battle the frame figures are taken from.
inline constexpr int32_t kFrameBattle = 7;

class BenchGame {
 public:
  // Enters the data folder and starts the numbered battle with devices from `graphics`; ends the
  // program when they do not come up.
  explicit BenchGame(GfxPlatform* graphics, int32_t battle = kFrameBattle);

  // The same numbered battle from its start again.
  void Restart();
  // One call of the frame routine: a whole frame while the battle runs.
  void Frame() { game_.Idle(); }

 private:
  HeadlessGame game_;
};

}  // namespace vnr5::bench
