// Laying the window out.
#include "shell/view_layout.h"

#include <algorithm>
#include <string>

#include "documents/drawing_documents.h"
#include "engine/graphics_state.h"
#include "framework/message_box.h"
#include "framework/numbers.h"
#include "shell/render_scale.h"
#include "shell/settings.h"
#include "shell/side_panel.h"
#include "world/world_map.h"

namespace vnr5 {

ViewLayoutState Layout;

void ResetViewLayout() {
  Layout = ViewLayoutState();
}

namespace {

// Share of the client width the side column takes.
constexpr double kSideShare = 0.28;
constexpr double kCaptureShrink = 1.5;

// A one-pixel rectangle outline around the box at (x, y) of width x height.
void FrameAround(Bitmap& window, int32_t x, int32_t y, int32_t width, int32_t height) {
  // The lines lie outside the box: one at (10, 10) of 100 x 50 covers columns 10 to 109 and rows
  // 10 to 59, and gets its frame on columns 9 and 110 and rows 9 and 60.
  const int32_t left = x - 1;
  const int32_t top = y - 1;
  const int32_t right = x + width;
  const int32_t bottom = y + height;
  window.HLine(left, right, top, kViewFrameColor);
  window.HLine(left, right, bottom, kViewFrameColor);
  window.Line(left, top, left, bottom + 1, kViewFrameColor);
  window.Line(right, top, right, bottom + 1, kViewFrameColor);
}

}  // namespace

double PanelScaleFor(int32_t clientWidth, int32_t clientHeight) {
  const double across = static_cast<double>(clientWidth) / kStartClientWidth;
  const double down = static_cast<double>(clientHeight) / kStartClientHeight;
  // The smaller ratio wins so that the panel fits both ways: twice the starting width but 1.5
  // times its height gives 1.5. Smaller windows stay at 1.
  return std::max(std::min(across, down), 1.0);
}

ViewSizes ComputeViewSizes(int32_t clientWidth, int32_t clientHeight, const PanelSize& panel,
                           bool framesInside) {
  ViewSizes s;
  s.ClientWidth = clientWidth;
  s.ClientHeight = clientHeight;
  s.MainHeight = clientHeight - 4;
  // Rounds up to the multiple, so a needed width of 301 becomes 304.
  const int32_t panelWidth = framesInside ? (panel.Width + kPanelWidthMultiple - 1) /
                                                kPanelWidthMultiple * kPanelWidthMultiple
                                          : panel.Width;
  // The panel may widen the column beyond its share, but to no more than half the window. At a
  // client width of 1000 the share is 280; a panel of 304 takes 304, one of 600 takes 500.
  s.SideWidth =
      std::max(RoundHalfEven(clientWidth * kSideShare), std::min(panelWidth, clientWidth / 2));
  // The right-hand frames fall on column MainWidth + SideWidth. Giving up one column of the main
  // view puts them on the window's last column; without it they lie just outside.
  s.MainWidth = clientWidth - s.SideWidth - (framesInside ? 1 : 0);
  // Gives the second view about the main view's proportions: a side of 280 beside a main view of
  // 720 x 596 gives 231 rows.
  s.SecondHeight = RoundHalfEven(static_cast<double>(s.SideWidth) * s.MainHeight / s.MainWidth - 1);
  // The panel lies between the second view and the map panel: MH - 2 x SH - 4 rows.
  const int32_t roomLeft = (s.MainHeight - 4 - panel.Height) / 2;
  // Both the second view and the map panel give up height for the panel: 596 rows with a panel of
  // 300 leave 146 for each. If kLeastSecondHeight is more than that, the side panel gets fewer
  // rows than it needs.
  if (roomLeft < s.SecondHeight) s.SecondHeight = std::max(roomLeft, kLeastSecondHeight);
  return s;
}

void LayoutViews(int32_t clientWidth, int32_t clientHeight) {
  ViewLayoutState& l = Layout;
  // The panel goes on without its dial, but a blank one would puzzle the player.
  std::string why;
  // Loaded before anything is measured, because the dial's size determines the room the panel
  // needs.
  if (!SidePanel.SpeedDial.LoadFromFile(kSpeedDialFileName, &why)) {
    ShowMessageOnce(kSpeedDialFileName,
                    "Cannot use a picture: " + why + ". The speed dial is not drawn.");
  }
  l.PanelScale = PanelScaleFor(clientWidth, clientHeight);
  const PanelSize panel =
      NeededPanelSize(SidePanel.SpeedDial.Width, SidePanel.SpeedDial.Height, l.PanelScale);
  const ViewSizes s = ComputeViewSizes(clientWidth, clientHeight, panel, Settings.Assist != 0);
  l.Sizes = s;
  const int32_t sw = s.SideWidth, mw = s.MainWidth, mh = s.MainHeight, sh = s.SecondHeight;

  l.MainRect = {0, 0, mw, mh};
  l.MainOffsetX = 1;
  l.MainOffsetY = 1;
  l.SecondOffsetX = mw + 2;
  l.SecondOffsetY = 2;
  l.SecondBoxWidth = sw - 2;
  l.SecondBoxHeight = sh - 2;
  // The tighter direction sets the scale, so the second view keeps the main view's proportions
  // inside its box. With the 280 x 231 side above, 278/720 and 229/596 give 0.384, a picture of
  // 275 x 229.
  const double scale = std::min(static_cast<double>(sw - 2) / mw, static_cast<double>(sh - 2) / mh);
  l.SecondRect = {0, 0, RoundHalfEven(mw * scale) - 2, RoundHalfEven(mh * scale)};
  l.MapX = mw + 2;
  l.MapY = mh - sh;
  l.SidePanelX = mw + 1;
  l.SidePanelY = sh + 1;

  l.BackSurface.Done();
  l.BackSurface.Init(clientWidth, clientHeight, 4);
  // Points into Layout itself, so whoever draws through Graphics uses the surface just made.
  Graphics.BackSurface = &l.BackSurface;
  SetupWorldMap((sw - 2) * 0.5, (sh - 2) * 0.5);
  Documents.Screen = {0, 0, clientWidth, clientHeight};
  l.Scratch.Done();
  l.Scratch.Init(mw, mh, 4);

  // Black, with a frame one pixel outside the second view's box and the map panel.
  FrameAround(l.BackSurface, l.SecondOffsetX, l.SecondOffsetY, sw - 2, sh - 2);
  FrameAround(l.BackSurface, l.MapX, l.MapY, sw - 2, sh - 2);

  l.MapPanel.Done();
  l.MapPanel.Init(sw - 2, sh - 2, 4);
  // The height is what remains between the two framed boxes: 596 - 2 x 146 - 4 = 300. The panel is
  // rebuilt before its elements are placed, since their places come from the stretched dial.
  RebuildSidePanel(sw, mh - 2 * sh - 4, l.PanelScale);
  SetPanelRects({mw + 2, sh + 2, clientWidth, mh - sh});
}

bool Relayout(int32_t clientWidth, int32_t clientHeight) {
  // A window too small to divide up, such as one shrunk to nothing, keeps its previous layout and
  // surfaces.
  if (clientWidth < kMinClientWidth || clientHeight < kMinClientHeight) return false;
  LayoutViews(clientWidth, clientHeight);
  ApplyRenderScale();
  return true;
}

void CreateCaptureBitmap(int32_t windowWidth, int32_t windowHeight) {
  Layout.CaptureBitmap.Done();
  // A window of 808 x 604 gives 816 / 1.5 = 544 by 600 / 1.5 = 400 pixels.
  Layout.CaptureBitmap.Init(RoundHalfEven((windowWidth + 8) / kCaptureShrink),
                            RoundHalfEven((windowHeight - 4) / kCaptureShrink), 4);
}

}  // namespace vnr5
