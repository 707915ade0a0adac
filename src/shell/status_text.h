// The centred texts over the main view while no battle runs: how to start, the loss, or the win
// with the medal picture and the points; and the pause text over a running battle. Texts are
// measured in a 30-pixel font and drawn at 30 points, so the drawn text is wider than the measured
// one; the extra letters added to some measurements make up for it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/bitmap.h"

namespace vnr5 {

inline constexpr char kMedalFileName[] = "medal.bmp";

struct StatusTextState {
  // Loaded from kMedalFileName on first use and kept; a missing file leaves it empty.
  Bitmap Medal{BitmapGroup::Shell};
  bool MedalLoaded = false;
  // The picture of the main view the texts are written on, kept from one call to the next: the
  // menu is drawn at every idle call of the window, and a picture of that size made and freed
  // each time is needless work for the allocator.
  Bitmap Picture{BitmapGroup::Shell};
  // Records a finished Play game of the logged-on player in the championship table, which clears
  // Game.ResultPending and sets Game.LastPoints. Called when a won or lost game with a pending
  // result, not a Show game, is drawn; while unset, nothing is recorded.
  std::function<void()> RecordResult;
  // Why the waiting world can hold no battle (a side missing, its model file and why), a line
  // each; empty when it can. Said instead of "Enter = Show".
  std::vector<std::string> MissingSide;
};
extern StatusTextState StatusText;
void ResetStatusText();

// What happened in the finished battle, one line each: what destroyed the player's ship (a lost
// battle, when known), the enemies destroyed, the battle's time at the forced frame rate, and
// the battle's number when it replays from it. Nothing while the battle has no result.
std::vector<std::string> BattleSummary();
// Paints the main view (mainWidth x mainHeight at the window's top-left corner) black and writes
// the text of the game's state (Game) on it; with the pilot aids on, the battle's summary below
// the end text.
void DrawStatusText(Bitmap& window, int32_t mainWidth, int32_t mainHeight);
// Writes "Pause" in the start text's colour centred on the upper half of the main view, whose
// top-left corner is at (left, top) of the window; the view shows through around the letters.
void DrawPauseText(Bitmap& window, int32_t left, int32_t top, int32_t mainWidth,
                   int32_t mainHeight);

}  // namespace vnr5
