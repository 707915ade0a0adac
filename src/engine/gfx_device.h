// The graphics device interface: the drawing operations the game asks of whatever renders it.
// Backends live outside the core (OpenGL) or beside it (null and recording devices for headless
// runs and tests); no backend type appears here. Every operation returns a GfxResult, 0 = success.
#pragma once

#include <cstdint>
#include <memory>

namespace vnr5 {

class BMFast;

using GfxResult = int32_t;
inline constexpr GfxResult kGfxOk = 0;
// The code of a call the device refuses (a texture of size 0, a picture too small to fill it).
inline constexpr GfxResult kGfxInvalidCall = -2005530516;

// Red, green, blue, alpha as fractions (1.0 = full); values above 1 are allowed and kept.
struct GfxColorValue {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 0;
  bool operator==(const GfxColorValue&) const = default;
};

// A light material: how a lit surface answers the scene light.
struct GfxMaterial {
  GfxColorValue Diffuse;
  GfxColorValue Ambient;
  GfxColorValue Specular;
  GfxColorValue Emissive;
  float Power = 0;
  bool operator==(const GfxMaterial&) const = default;
};

// A device texture. Shared ownership: whoever holds a reference keeps the texture alive.
class GfxTexture {
 public:
  virtual ~GfxTexture() = default;
};

class GfxDevice {
 public:
  virtual ~GfxDevice() = default;

  // A refillable texture of width by height pixels in the device's own 32-bit format. Sizes
  // below 1 are refused with kGfxInvalidCall.
  virtual GfxResult CreateTexture(int32_t width, int32_t height,
                                  std::shared_ptr<GfxTexture>& texture) = 0;
  // Loads the texture's pixels from the rectangle (0, 0, width, height) of a 4-byte picture
  // (blue, green, red, unused; rows as BMFast stores them). A picture that is not 4 bytes per
  // pixel or smaller than the rectangle is refused with kGfxInvalidCall.
  virtual GfxResult FillTexture(GfxTexture& texture, const BMFast& picture, int32_t width,
                                int32_t height) = 0;
};

}  // namespace vnr5
