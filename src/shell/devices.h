// Bringing the devices up at start-up, in order, each failure reported to the user with the
// device's name: a graphics failure ends the program once control returns to the event loop, a
// sound failure leaves the game silent.
#pragma once

#include <cstdint>
#include <string>

#include "audio/sound_device.h"
#include "engine/gfx_device.h"

namespace vnr5 {

// Components of the error report.
inline constexpr int kComponentDisplay = 1;
inline constexpr int kComponentGraphics = 2;
inline constexpr int kComponentSound = 4;

struct DevicePlatforms {
  GfxPlatform* Graphics = nullptr;
  // Without a sound device the game stays silent.
  SoundDevice* Sound = nullptr;
};

// The device set-up for a main view of mainWidth x mainHeight pixels: the display step (the
// presented rectangle), the graphics device, then the sound device; a failing
// step is reported and the remaining steps still run. True when every step succeeded or only the
// sound failed.
bool InitDevices(const DevicePlatforms& platforms, int32_t mainWidth, int32_t mainHeight,
                 bool forceSoftwareVertexProcessing);
// The report's text for a component's failure code (a GfxResult, an input status, or a
// SoundStatus as 32 signed bits): the component's name, " Err " and a description (or the code in
// decimal); empty when the code is 0.
std::string DeviceErrorText(int component, int32_t code);
// Shows DeviceErrorText in a message box and asks the program to end; nothing when the code is 0.
void ReportDeviceError(int component, int32_t code);

}  // namespace vnr5
