// The two pictures of the game's shell: the speed dial behind the speed needle and the medal of
// the win text.
#pragma once

#include "picture.h"

namespace vnr5::data {

// The dial's scale runs from 0 at the left edge to 330 at the right edge; the game draws its
// white needle from y = 10 to y = height - 11. At most 164 x 84 so that every element of the
// side panel, placed from the dial's size, fits the panel.
inline constexpr int kSpeedDialWidth = 164;
inline constexpr int kSpeedDialHeight = 84;
inline constexpr int kSpeedDialTop = 330;

Picture SpeedDial();

inline constexpr int kMedalWidth = 120;
inline constexpr int kMedalHeight = 132;

Picture Medal();

}  // namespace vnr5::data
