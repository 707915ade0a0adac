// The left mouse button on the side panel: the menu buttons, the player's name, the volume
// slider's thumb dragged along its track, and the fps box that asks for the forced frame rate.
#pragma once

#include <cstdint>

#include "shell/panel_buttons.h"
#include "shell/shell_host.h"
#include "world/game_state.h"

namespace vnr5 {

struct PanelClickState {
  // The slider's thumb is held down.
  bool DraggingVolume = false;
};
extern PanelClickState PanelClicks;
void ResetPanelClicks();

// The level after `level` on the Easy button: Normal, Easy, Cadet, Normal again.
GameLevel NextLevel(GameLevel level);

// Right and bottom are outside: a point on them misses.
bool PointInRect(const PanelRect& rect, int32_t x, int32_t y);

// A press at client (x, y): tested against every element in turn, each on its own, so a point
// inside several elements operates all of them. The Easy button moves to the next level, kept
// for the next start, and a new battle waits.
void PanelButtonDown(int32_t clientX, int32_t clientY, ShellHost& host);
// The mouse moved or the button was released at screen x; only a held thumb follows.
void PanelMouseMove(int32_t screenX, ShellHost& host);
void PanelButtonUp(int32_t screenX, ShellHost& host);

// The volume from where the held thumb is: screen x against the slider's place on the screen
// (the window's frame at `windowLeft`), from 0 to just under the top of the range.
void DragVolumeSlider(int32_t screenX, int32_t windowLeft);

// Asks for the forced frame rate, 10 to 100; a cancelled dialog changes nothing, a text that is
// no whole number is refused with a message. The frames go on behind the dialog.
void AskFramesPerSecond(ShellHost& host);

}  // namespace vnr5
