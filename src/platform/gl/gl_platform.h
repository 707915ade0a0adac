// The OpenGL graphics platform: makes OpenGL devices on the first EGL route that works here.
#pragma once

#include <memory>
#include <string>

#include "engine/gfx_device.h"

namespace vnr5 {

class GlGfxPlatform : public GfxPlatform {
 public:
  // Both kinds of vertex processing get the same device. Without any usable display or driver
  // the creation fails with kGfxNotAvailable; a frame size OpenGL cannot render with
  // kGfxInvalidCall.
  GfxResult CreateDevice(int32_t width, int32_t height, bool hardwareVertexProcessing,
                         std::unique_ptr<GfxDevice>& device) override;

  // The EGL route of the last device made ("default display" or "Mesa surfaceless").
  std::string Route;
};

}  // namespace vnr5
