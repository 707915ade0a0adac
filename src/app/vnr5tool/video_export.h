// vnr5tool render --video: a battle rendered headless frame by frame at a frame rate, with the
// sound its frames play, written as a video file.
#pragma once

#include <cstdint>
#include <string>

#include "shell/headless_game.h"
#include "shell/replay_file.h"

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
  // The replay the battle plays (not owned); none: the player's ship flies straight on.
  const Replay* Tape = nullptr;
  // Who tells errors and progress: "vnr5tool render".
  std::string Teller = "vnr5tool render";
};

// Writes the video and prints a line of what it holds and how the battle stood at its result (or
// its last frame); a replay's line says whether it stayed in sync. 0 on success; 1, with the
// reason on stderr and no file, on failure, a replay out of sync among them.
int ExportVideo(const HeadlessOptions& battle, const VideoExport& video);

}  // namespace vnr5::tool
