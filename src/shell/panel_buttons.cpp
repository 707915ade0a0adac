// Drawing of the side panel's elements.
#include "shell/panel_buttons.h"

#include <algorithm>

#include "framework/numbers.h"

namespace vnr5 {

namespace {

// Where the caption starts inside its frame.
constexpr int32_t kCaptionInset = 3;

}  // namespace

void FillPanelRect(Bitmap& panel, const PanelRect& rect, int32_t color) {
  // The picture's own fill clamps corners into it; the panel wants plain clipping instead.
  const int32_t left = std::max(rect.Left, 0);
  const int32_t top = std::max(rect.Top, 0);
  const int32_t right = std::min(rect.Right, panel.Width);
  const int32_t bottom = std::min(rect.Bottom, panel.Height);
  if (right <= left || bottom <= top) return;
  panel.FillRect(left, top, right - 1, bottom - 1, color);
}

void DrawPanelButton(Bitmap& panel, PanelButton& button, double scale) {
  const PanelRect& r = button.Rect;
  FillPanelRect(panel, r, button.BorderColor);
  FillPanelRect(panel, {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1}, button.BackColor);
  const int32_t inset = RoundHalfEven(kCaptionInset * scale);
  panel.TextOut(r.Left + inset, r.Top + inset, button.FontSize, TextStyle{}, button.BackColor,
                button.TextColor, button.Caption);
  button.Dirty = false;
}

}  // namespace vnr5
