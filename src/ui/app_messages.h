// The game's messages from Qt's events: keys as Windows virtual-key codes (the numeric pad with
// Num Lock sends its digits, without it the arrow and page keys and Clear for its 5), left mouse
// clicks and moves in client pixels with the pointer's screen x for the volume slider.
#pragma once

#include <QEvent>
#include <QKeyEvent>
#include <cstdint>
#include <optional>

#include "shell/controls.h"
#include "ui/key_routing.h"

namespace vnr5 {

// The virtual-key code of a Qt key, on the numeric pad or not; 0 for a key without one.
int32_t VirtualKeyOf(int qtKey, bool keypad);

// The key as the bindings see it. Places are read where the platform reports X key codes (X11
// and Wayland); elsewhere keys are told by Qt's code alone.
PressedKey PressedKeyOf(const QKeyEvent& key);

// The message an event stands for, or none. `pixelRatio` turns Qt's device-independent pixels
// into the back surface's pixels. Key releases that Qt inserts between auto-repeated presses give
// none, so a held key stays held; keys pressed with Alt are system keys.
std::optional<AppMsg> MessageOfEvent(const QEvent& event, double pixelRatio);

}  // namespace vnr5
