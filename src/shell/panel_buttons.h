// The side panel's elements: small framed boxes with a caption, each redrawn only when marked
// dirty. Rectangles are in side-panel pixels, right and bottom exclusive.
#pragma once

#include <cstdint>
#include <string>

#include "framework/bitmap.h"

namespace vnr5 {

struct PanelRect {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Right = 0;
  int32_t Bottom = 0;
  bool operator==(const PanelRect&) const = default;
};

struct PanelSize {
  int32_t Width = 0;
  int32_t Height = 0;
};

struct PanelButton {
  PanelRect Rect;
  std::string Caption;
  int32_t BackColor = 0;
  int32_t TextColor = 0;
  // Point size of the caption.
  int32_t FontSize = 0;
  int32_t BorderColor = 0;
  bool Dirty = false;
};

// Fills the part of `rect` that lies inside the picture; a rectangle beside it draws nothing.
void FillPanelRect(Bitmap& panel, const PanelRect& rect, int32_t color);
// A one-pixel frame in BorderColor filled with BackColor, the caption at (left + 3, top + 3) on
// BackColor, those 3 pixels multiplied by the panel's scale; clears Dirty.
void DrawPanelButton(Bitmap& panel, PanelButton& button, double scale);

}  // namespace vnr5
