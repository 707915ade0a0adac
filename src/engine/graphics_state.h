// The game's global graphics state: the device everything draws through and the result of the
// last checked device call, which the error report inspects.
#pragma once

#include <cstdint>

#include "engine/gfx_device.h"

namespace vnr5 {

struct GraphicsState {
  // Installed by the program (a real backend) or by a headless run (a null or recording device);
  // none means nothing can be drawn or loaded onto a device.
  GfxDevice* Device = nullptr;
  GfxResult DxResult = kGfxOk;
};
extern GraphicsState Graphics;
void ResetGraphics();

}  // namespace vnr5
