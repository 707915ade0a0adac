// How large the pilot aids are drawn: every size below is in pixels of a main view 668 rows high
// (the window's start size), multiplied by the scale of the view the aids are drawn into.
#pragma once

#include <algorithm>
#include <cstdint>

namespace vnr5 {

// The main view's height at the window's start size.
inline constexpr double kAidDesignHeight = 668;

// The factor the aids' sizes take in a view `viewHeight` pixels high: larger views draw them
// larger, smaller ones keep the start size so the numbers stay readable.
inline double AidScale(int32_t viewHeight) {
  return std::max(1.0, viewHeight / kAidDesignHeight);
}

// Enemy boxes: the box reaches this share of the ship's hit radius out from its centre, which
// hugs the hull, and holds between these half sizes whatever the distance. The viewed ship's own
// box, which the enemies' labels keep clear of, takes the same share.
inline constexpr double kBoxRadiusShare = 0.35;
inline constexpr double kLeastBoxHalf = 7;
inline constexpr double kMostBoxHalf = 80;
// The nearest enemy's second box stands this far outside its first.
inline constexpr double kNearestGap = 4;
// An enemy's distance label: its height and its gap from the box.
inline constexpr double kLabelHeight = 9;
inline constexpr double kLabelGap = 3;

// The edge arrow: its tip stays kArrowMargin inside the view's edge; its length and width, and
// the height of the distance written behind it.
inline constexpr double kArrowMargin = 16;
inline constexpr double kArrowLength = 30;
inline constexpr double kArrowWidth = 18;
inline constexpr double kArrowLabelHeight = 12;

// The viewed ship's health and rockets, stacked beside its box.
inline constexpr double kShipTextHeight = 12;
inline constexpr double kShipTextGap = 8;

}  // namespace vnr5
