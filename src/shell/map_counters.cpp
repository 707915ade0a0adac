// Map panel counters, one text row each, 50 pixels from the panel's right edge; places and sizes
// grow with the layout's panel scale.
#include "shell/map_counters.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "framework/canvas.h"
#include "framework/numbers.h"
#include "shell/settings.h"
#include "shell/view_layout.h"

namespace vnr5 {

namespace {

constexpr int32_t kFromRightEdge = 50;
// With the pilot aids on, the least room right of a count.
constexpr int32_t kRightMargin = 4;
constexpr int32_t kFrameRow = 22;
constexpr int32_t kElapsedRow = 42;
constexpr int32_t kSoundRow = 62;
constexpr int32_t kPointSize = 10;
constexpr int32_t kGrey = 0x808080;

// Rows are this far apart; a row is cleared first, so a shorter count leaves nothing of a longer
// one behind (the counts are redrawn without the map being cleared while no battle runs).
constexpr int32_t kRowHeight = 20;

void DrawCounter(Bitmap& map, int32_t row, std::string_view text) {
  const auto scaled = [](int32_t designed) { return RoundHalfEven(designed * Layout.PanelScale); };
  const int32_t size = scaled(kPointSize);
  int32_t left = map.Width - scaled(kFromRightEdge);
  if (Settings.Assist != 0) {
    // A long count (the milliseconds after 16 s) moves left rather than off the panel.
    const TextFont font{.Face = "", .PointSize = size, .Style = {}, .PixelHeight = 0};
    const int32_t width = InstalledCanvas().TextSize(font, text).Width;
    left = std::min(left, map.Width - scaled(kRightMargin) - width);
  }
  const int32_t top = scaled(row);
  map.FillRect(left, top, map.Width - 1, top + scaled(kRowHeight) - 1, 0);
  map.TextOut(left, top, size, TextStyle{}, 0, kGrey, text);
}

}  // namespace

void DrawFrameCounters(Bitmap& map, int32_t frameNumber, int32_t elapsedMs) {
  DrawCounter(map, kFrameRow, std::to_string(frameNumber));
  DrawCounter(map, kElapsedRow, std::to_string(elapsedMs) + "ms");
}

void DrawSoundCount(Bitmap& map, int32_t playing) {
  DrawCounter(map, kSoundRow, std::to_string(playing) + " snd");
}

}  // namespace vnr5
