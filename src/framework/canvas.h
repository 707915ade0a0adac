// The canvas: text drawn onto and measured for 3- and 4-byte pictures. The window's backend
// draws real fonts; without one installed, text draws nothing and measures empty.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/bitmap.h"

namespace vnr5 {

struct TextFont {
  // Empty means the default face ("Arial"'s metric twin); "Courier New" is the fixed face.
  std::string Face;
  // Points on a 96-dpi desktop: 10 points are 13 pixels (the font's em, rounded).
  int32_t PointSize = 10;
  TextStyle Style;
  // When above 0, the em in pixels instead of PointSize (texts measured "N pixels high").
  int32_t PixelHeight = 0;
};

struct TextExtent {
  int32_t Width = 0;
  int32_t Height = 0;
};

class CanvasDevice {
 public:
  virtual ~CanvasDevice() = default;
  // Draws text (8-bit characters of the Windows Western code page) with its top-left corner at
  // (x, y). A background of -1 leaves the pixels behind the glyphs; any other colour fills the
  // text's box first.
  virtual void TextOut(Bitmap& target, int32_t x, int32_t y, const TextFont& font,
                       int32_t background, int32_t textColor, std::string_view text) = 0;
  virtual TextExtent TextSize(const TextFont& font, std::string_view text) = 0;
};

struct CanvasState {
  CanvasDevice* Installed = nullptr;  // not owned
};
extern CanvasState Canvases;
void ResetCanvas();

// The installed canvas, or one that draws nothing.
CanvasDevice& InstalledCanvas();
// Installs `canvas` (not owned); nullptr puts the empty one back.
void InstallCanvas(CanvasDevice* canvas);

}  // namespace vnr5
