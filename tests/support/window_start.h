// The start-up options of the game's window at its opening size, for tests that start the game
// the way the window does.
#pragma once

#include "engine/gfx_device.h"
#include "shell/prepare_game.h"
#include "shell/shell_config.h"

namespace vnr5::testing {

// `atWindow`: the player's settings file kept and battles recorded, as at the real window.
inline StartUpOptions WindowStartOptions(GfxPlatform* graphics, bool atWindow = false) {
  StartUpOptions options;
  options.Graphics = graphics;
  options.ClientWidth = kStartClientWidth;
  options.ClientHeight = kStartClientHeight;
  options.AtWindow = atWindow;
  return options;
}

}  // namespace vnr5::testing
