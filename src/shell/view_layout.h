// The window's geometry: the main 3D view on the left, the side column on the right with the
// second view at its top, the side panel in the middle and the map panel at the bottom, all
// derived from the client size. The client area is one picture, the back surface, which the
// views are presented into and the panels copied into; the window paints it as it is. A client
// area larger than the start size (more device pixels per point, a larger window, full screen)
// draws the side panel and the texts at a scale, so that they keep their share of the window.
#pragma once

#include <cstdint>

#include "engine/gfx_device.h"
#include "framework/bitmap.h"
#include "shell/panel_buttons.h"
#include "shell/shell_config.h"

namespace vnr5 {

// The window's start size and the least it lays out for (client pixels).
// The second view and the map panel never get fewer rows than this (a speed-dial picture too
// large for the window is cut instead).
inline constexpr int32_t kLeastSecondHeight = 40;
// Colour of the frames around the second view and the map panel.
inline constexpr int32_t kViewFrameColor = 0xD0D0D0;

struct ViewSizes {
  int32_t ClientWidth = 0;
  int32_t ClientHeight = 0;
  int32_t SideWidth = 0;     // SW
  int32_t MainWidth = 0;     // MW, also the view port of the cameras and projections
  int32_t MainHeight = 0;    // MH
  int32_t SecondHeight = 0;  // SH
};

struct ViewLayoutState {
  ViewSizes Sizes;
  // Client pixels per designed pixel of the side panel and the texts (PanelScaleFor).
  double PanelScale = 1;
  // The views' rectangles and where they are presented on the window.
  GfxRect MainRect;
  int32_t MainOffsetX = 1;
  int32_t MainOffsetY = 1;
  GfxRect SecondRect;  // the second view's view port, fitted to the main view's aspect
  int32_t SecondOffsetX = 0;
  int32_t SecondOffsetY = 0;
  // The box the second view sits in.
  int32_t SecondBoxWidth = 0;
  int32_t SecondBoxHeight = 0;
  // Where the map and side panels are copied on the window.
  int32_t MapX = 0;
  int32_t MapY = 0;
  int32_t SidePanelX = 0;
  int32_t SidePanelY = 0;
  // The window's client area.
  Bitmap BackSurface{BitmapGroup::Shell};
  Bitmap MapPanel{BitmapGroup::Shell};
  // A picture of the main view's size for whoever needs to draw off screen.
  Bitmap Scratch{BitmapGroup::Shell};
  // Frames are shrunk into it before they are saved.
  Bitmap CaptureBitmap{BitmapGroup::Shell};
};
extern ViewLayoutState Layout;
void ResetViewLayout();

// The scale of the side panel and the texts for a client area: how many times the start size fits
// into it (the smaller of the two ratios), never below 1, so that the start size is drawn as
// designed and smaller windows keep the designed panel.
double PanelScaleFor(int32_t clientWidth, int32_t clientHeight);
// SW, MW, MH and SH of a client area whose side panel must hold `panel`. The side column takes
// its share of the width, and more (up to half the width) where the panel needs it; the second
// view and the map panel give up rows where the panel needs them, down to kLeastSecondHeight. At
// the start size the panel fits its share exactly, so nothing moves there.
// The designed geometry takes one column more than the client area has, and the panel picture's
// width, a multiple of four pixels, one column less than the panel asks for: the frames' right
// lines and the fps box's right edge are cut. With `framesInside` the main view gives up that
// column and the side column widens to the panel picture's next multiple of four.
ViewSizes ComputeViewSizes(int32_t clientWidth, int32_t clientHeight, const PanelSize& panel = {},
                           bool framesInside = false);
// Lays the window out for its client size: the rectangles, a black back surface with the frames
// of the second view and the map panel, the map panel and its projection, the side panel at its
// scale with the speed dial and room for every element around it, and the panel elements'
// places. The frames are kept inside the client area while the pilot aids are on; without them
// the geometry is the game's original one.
void LayoutViews(int32_t clientWidth, int32_t clientHeight);
// A new size from the window: laid out again, and the render frame made for the new main view,
// when it is at least the minimum; otherwise the old layout stays. True when laid out.
bool Relayout(int32_t clientWidth, int32_t clientHeight);
// The picture frames are saved in, a window of windowWidth x windowHeight (outer size) shrunk
// by 1.5.
void CreateCaptureBitmap(int32_t windowWidth, int32_t windowHeight);

}  // namespace vnr5
