// Qt's key and mouse events handed to the game in its own terms: a key as its code, the numeric
// pad's mark and the X key code of its place; the pointer in the back surface's pixels.
#pragma once

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <cstdint>
#include <optional>

#include "input/keys.h"
#include "shell/shell_host.h"

namespace vnr5 {

// The key as the bindings see it. Places are read where the platform reports X key codes (X11
// and Wayland); elsewhere keys are told by their code alone.
PressedKey PressedKeyOf(const QKeyEvent& key);

enum class PointerKind { LeftDown, Move, LeftUp };
struct PointerEvent {
  PointerKind Kind = PointerKind::Move;
  // The pointer in client pixels, and its x on the screen.
  int32_t X = 0;
  int32_t Y = 0;
  int32_t ScreenX = 0;
};
// The left button pressed or released, or the pointer moved; none for the other buttons.
// `pixelRatio` turns Qt's device-independent pixels into the back surface's pixels.
std::optional<PointerEvent> PointerEventOf(const QMouseEvent& mouse, double pixelRatio);

// Gives a key or mouse event to the game (shell/controls.h, shell/panel_clicks.h); true when the
// game keeps it from the window. Key releases that Qt inserts between auto-repeated presses are
// not given, so a held key stays held; keys pressed with Alt are system keys.
bool HandToGame(const QEvent& event, double pixelRatio, ShellHost& host);

}  // namespace vnr5
