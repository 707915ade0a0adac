// A game run without a window, prepared the way the window prepares it: start-up at a client
// size, a fresh world, then a new Show or Play game running at once, its frames driven by a clock
// that makes every idle call of the running battle a frame. Its end leaves the whole game as a
// fresh program has it.
#pragma once

#include <cstdint>

#include "audio/sound_device.h"
#include "engine/gfx_device.h"
#include "framework/clock.h"
#include "shell/view_layout.h"
#include "world/game_state.h"

namespace vnr5 {

struct HeadlessOptions {
  int32_t Game = 0;  // 0: seeded from the clock
  bool Show = true;
  GameLevel Level = GameLevel::Normal;
  int32_t ClientWidth = kStartClientWidth;
  int32_t ClientHeight = kStartClientHeight;
  // Makes the graphics device; a null platform draws nothing.
  GfxPlatform* Graphics = nullptr;
  // Plays the game's sounds (not owned); without one the game is silent.
  SoundDevice* Sound = nullptr;
  // 0: the clock steps a second per frame. Otherwise frames are 1000 / FrameRate milliseconds
  // apart (to the millisecond) and the game's forced frame rate is FrameRate (10 to 100), as at a
  // window that keeps up with it; the battle is the same either way.
  int32_t FrameRate = 0;
};

class HeadlessGame {
 public:
  // Starts the game; Ready() tells whether the devices came up and every model file the game
  // needs loaded (the others are reported), so that the battle runs.
  explicit HeadlessGame(const HeadlessOptions& options);
  ~HeadlessGame();
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  bool Ready() const { return ready_; }
  // One call of the frame routine; while the battle runs, one frame.
  void Idle();
  // The next battle of the same run, started as Enter starts one after an end: the number and
  // the level chosen (Game, Show and Level of `options`; the rest stays as started), a new world,
  // running at once.
  void NextBattle(const HeadlessOptions& options);

 private:
  SteppingClock clock_;
  bool ready_ = false;
};

}  // namespace vnr5
