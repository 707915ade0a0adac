// vnr5tool render --video: a battle rendered headless frame by frame at a frame rate, with the
// sound its frames play, written as a video file.
#pragma once

#include <cstdint>
#include <string>

#include "shell/headless_game.h"

namespace vnr5::tool {

// Seconds the end text stays in a video that runs to the battle's end.
inline constexpr int32_t kEndTextSeconds = 2;

struct VideoExport {
  std::string Path;
  int32_t FrameRate = 24;
  // Frames to render; 0 runs the battle to its result, through the frames the window runs until
  // the end text shows, and holds the end text kEndTextSeconds (at most kDefaultBattleSteps
  // frames of battle).
  int32_t Frames = 0;
};

// Writes the video and prints a line of what it holds and how the battle stood at its result (or
// its last frame). 0 on success; 1, with the reason on stderr and no file, on failure.
int ExportVideo(const HeadlessOptions& battle, const VideoExport& video);

}  // namespace vnr5::tool
