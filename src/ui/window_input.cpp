// Qt events handed to the game.
#include "ui/window_input.h"

#include <QGuiApplication>
#include <cmath>

#include "shell/controls.h"
#include "shell/panel_clicks.h"

namespace vnr5 {

namespace {

// Rounds to the nearest pixel: 10.5 at a ratio of 1.5 is 15.75 and gives 16.
int32_t Scaled(double value, double pixelRatio) {
  return static_cast<int32_t>(std::lround(value * pixelRatio));
}

bool HandKeyToGame(const QKeyEvent& key, ShellHost& host) {
  const bool system = key.modifiers() & Qt::AltModifier;
  if (key.type() == QEvent::KeyPress) {
    // Repeated presses are passed on with their repeat mark, leaving KeyDown to tell them from a
    // first press.
    return KeyDown(PressedKeyOf(key), key.isAutoRepeat(), system, host);
  }
  if (key.isAutoRepeat()) return false;
  return KeyUp(PressedKeyOf(key), system, host);
}

// Only the press needs the place inside the window; a move and a release pass on just the x on the
// screen.
void HandPointerToGame(const PointerEvent& pointer, ShellHost& host) {
  switch (pointer.Kind) {
    case PointerKind::LeftDown:
      PanelButtonDown(pointer.X, pointer.Y, host);
      break;
    case PointerKind::Move:
      PanelMouseMove(pointer.ScreenX, host);
      break;
    case PointerKind::LeftUp:
      PanelButtonUp(pointer.ScreenX, host);
      break;
  }
}

}  // namespace

PressedKey PressedKeyOf(const QKeyEvent& key) {
  // Asked once, on the first key, because the platform does not change while the program runs.
  // "xcb" is Qt's name for X11.
  static const bool xKeyCodes = QGuiApplication::platformName() == "xcb" ||
                                QGuiApplication::platformName().startsWith("wayland");
  // Elsewhere native scan codes are not X key codes, so 0 is given as the place.
  return {{key.key(), key.modifiers().testFlag(Qt::KeypadModifier)},
          xKeyCodes ? key.nativeScanCode() : 0};
}

std::optional<PointerEvent> PointerEventOf(const QMouseEvent& mouse, double pixelRatio) {
  PointerEvent pointer;
  switch (mouse.type()) {
    case QEvent::MouseButtonPress:
      if (mouse.button() != Qt::LeftButton) return std::nullopt;
      pointer.Kind = PointerKind::LeftDown;
      break;
    case QEvent::MouseButtonRelease:
      if (mouse.button() != Qt::LeftButton) return std::nullopt;
      pointer.Kind = PointerKind::LeftUp;
      break;
    // Every other event type counts as a move, so callers must pass only presses, releases and
    // moves, as HandToGame does.
    default:
      pointer.Kind = PointerKind::Move;
      break;
  }
  pointer.X = Scaled(mouse.position().x(), pixelRatio);
  pointer.Y = Scaled(mouse.position().y(), pixelRatio);
  pointer.ScreenX = Scaled(mouse.globalPosition().x(), pixelRatio);
  return pointer;
}

bool HandToGame(const QEvent& event, double pixelRatio, ShellHost& host) {
  switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      return HandKeyToGame(static_cast<const QKeyEvent&>(event), host);
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
      if (const auto pointer = PointerEventOf(static_cast<const QMouseEvent&>(event), pixelRatio)) {
        HandPointerToGame(*pointer, host);
      }
      // Mouse events are never kept from the window, even when the panel was given them.
      return false;
    default:
      return false;
  }
}

}  // namespace vnr5
