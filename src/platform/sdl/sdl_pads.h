// Gamepads through SDL2's game controller API, without SDL's video and without its signal
// handlers. Read on the GUI thread: each read takes SDL's pending events (pads plugged in or out)
// and gives the first open pad's state.
#pragma once

#include <string>

#include "input/pad_state.h"

namespace vnr5 {

class SdlPads {
 public:
  // Starts SDL's game controller part; without it Read always gives no pad.
  SdlPads();
  ~SdlPads();
  SdlPads(const SdlPads&) = delete;
  SdlPads& operator=(const SdlPads&) = delete;

  bool Started() const { return started_; }
  // Why SDL did not start, for a message; empty when it did.
  const std::string& Failure() const { return failure_; }
  PadState Read();

 private:
  void OpenAttached();

  bool started_ = false;
  std::string failure_;
  // The pad read: an SDL_GameController, or null.
  void* pad_ = nullptr;
};

}  // namespace vnr5
