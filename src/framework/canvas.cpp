// The canvas in use, with an empty stand-in for runs without a window.
#include "framework/canvas.h"

namespace vnr5 {

namespace {

class EmptyCanvas final : public CanvasDevice {
 public:
  void TextOut(Bitmap&, int32_t, int32_t, const TextFont&, int32_t, int32_t,
               std::string_view) override {}
  TextExtent TextSize(const TextFont&, std::string_view) override { return {}; }
};

}  // namespace

CanvasState Canvases;

void ResetCanvas() {
  Canvases = CanvasState();
}

CanvasDevice& InstalledCanvas() {
  static EmptyCanvas empty;
  return Canvases.Installed ? *Canvases.Installed : empty;
}

void InstallCanvas(CanvasDevice* canvas) {
  Canvases.Installed = canvas;
}

}  // namespace vnr5
