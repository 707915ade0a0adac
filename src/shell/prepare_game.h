// Start-up of the game's core and the preparation of a fresh world every time the main window
// becomes active. The window calls these; the headless tools call them the same way.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "audio/sound_device.h"
#include "engine/gfx_device.h"

namespace vnr5 {

struct StartUpOptions {
  // The program's parameters after its name.
  std::vector<std::string> Parameters;
  GfxPlatform* Graphics = nullptr;
  // Without a sound device the game stays silent.
  SoundDevice* Sound = nullptr;
  int32_t ClientWidth = 0;
  int32_t ClientHeight = 0;
  // The game at the window: it keeps the player's choices in the settings file (a missing file
  // is the first start, LoadPlayerSettings) and records its battles while REPLAYS is on.
  // Headless runs only read the file and record nothing.
  bool AtWindow = false;
};

// The window's creation, without the window: capture switches, layout, settings (and the level of
// the first battle from them), devices (each
// failure reported), the world list, the frame clock and the pilot tuning. False when a device
// failed; the program is then asked to end.
bool StartUp(const StartUpOptions& options);

// A fresh world waiting for Enter: cameras, templates, pilot tuning, ships, the map panel and the
// fire animation, with the generator reseeded unless a game number is set.
void PrepareGame();

// The end of the program: the world, the fire animation, the sound and graphics devices released.
void ShutDown();

}  // namespace vnr5
