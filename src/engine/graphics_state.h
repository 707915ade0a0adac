// The game's global graphics state: the device everything draws through and what the renderer
// keeps between calls: the scene light, the projections, the view being drawn and what it can
// show, and the selected texture.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/gfx_device.h"
#include "engine/vec_math.h"
#include "engine/view_volume.h"

namespace vnr5 {

class Bitmap;

struct GraphicsState {
  // Installed by the program (a real backend) or by a headless run (a null or recording device);
  // none means nothing can be drawn or loaded onto a device.
  GfxDevice* Device = nullptr;
  // The device made at start-up, when the renderer made it (Device then points at it).
  std::unique_ptr<GfxDevice> OwnedDevice;
  GfxLight SceneLight;
  Mat4 MainProjection{};
  Mat4 SecondProjection{};
  // The view matrix of the view being rendered; every body draws with it.
  Mat4 CurrentView{};
  // What that view and its projection can show; bodies outside it are skipped.
  ViewVolume CurrentVolume;
  // The texture the body drawing chose last; it stays chosen between draws, even across bodies.
  GfxTexture* CurrentTexture = nullptr;
  // (0, 0, MW, MH): the part of the frame that is presented.
  GfxRect SourceRect;
  uint32_t ClearColor = 0;
  // The window's client area as one picture; views are presented into it.
  Bitmap* BackSurface = nullptr;
};
extern GraphicsState Graphics;
void ResetGraphics();

}  // namespace vnr5
