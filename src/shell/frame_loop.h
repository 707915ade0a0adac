// The frame routine. The host calls AppIdle whenever its event loop is about to wait (and a 5 ms
// timer keeps waking it). While a battle runs, a frame starts once enough milliseconds have
// passed for the forced frame rate: it steps the world, renders both views, draws the map and
// the side panel and, with the frame capture on, saves the window as a picture. While no battle
// runs, every call redraws the menu and the status text instead. The end of a battle is counted
// down on calls, not on frames.
#pragma once

#include <cstdint>
#include <string>

#include "shell/shell_config.h"

namespace vnr5 {

struct FrameLoopState {
  uint32_t GameStartTick = 0;  // clock at the start of the game (milliseconds)
  uint32_t LastFrameTick = 0;  // clock at the start of the last frame
  int32_t ElapsedMs = 0;       // from the game's start to the last frame
  int32_t ElapsedSec = 0;
  int32_t FpsMark = 0;  // ElapsedSec at the last frame-rate measurement
  int32_t FpsFrames = 0;
  int32_t MeasuredFps = 0;
  int32_t FrameNumber = 0;  // frames drawn since the game started
  // The viewed body's values for the side panel.
  std::string ScoreText;
  double HudHealth = 0;
  double HudSpeed = 0;
  int32_t HudTarget = 0;
  bool HudAimOk = false;
  // World steps stop; drawing goes on.
  bool Paused = false;
  // The logged-on player's name for the side panel; empty for nobody.
  std::string CurrentName;
};
extern FrameLoopState FrameLoop;
void ResetFrameLoop();

// Milliseconds that must have passed since the last frame before the next one may start (more
// than this): 1000 div (rate x 120 div 100) for the rate clamped to 10..100.
int32_t FrameThresholdMs(int32_t forcedRate);

// The capture file of a frame: "m/G" with at least five digits and ".BMP".
std::string CaptureFileName(int32_t frameNumber);
// Whether the frames are saved as pictures: the capture switch V, unless CAPTUREVIDEO asks for
// a video of each recorded battle instead.
bool CapturesPictures();

// A new game's counters start from the clock's current tick.
void StartFrameCounters();

// One idle call. `done` is left as it is when the routine waits for the clock (the host may
// wait for its next event), and set false when it wants to be called again at once.
void AppIdle(bool& done);

}  // namespace vnr5
