// Qt events as the game's messages.
#include "ui/app_messages.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <array>
#include <cmath>

namespace vnr5 {

namespace {

struct KeyCode {
  int QtKey;
  int32_t Code;
};

// Keys away from the letters and digits. The pad's keys without Num Lock arrive as these too.
constexpr std::array<KeyCode, 24> kNamedKeys = {{
    {Qt::Key_Backspace, 8},
    {Qt::Key_Tab, 9},
    {Qt::Key_Clear, kVkClear},
    {Qt::Key_Return, kVkEnter},
    {Qt::Key_Enter, kVkEnter},
    {Qt::Key_Shift, 16},
    {Qt::Key_Control, kVkControl},
    {Qt::Key_Alt, 18},
    {Qt::Key_Pause, 19},
    {Qt::Key_CapsLock, 20},
    {Qt::Key_Escape, kVkEscape},
    {Qt::Key_Space, kVkSpace},
    {Qt::Key_PageUp, kVkPageUp},
    {Qt::Key_PageDown, kVkPageDown},
    {Qt::Key_End, 35},
    {Qt::Key_Home, 36},
    {Qt::Key_Left, kVkLeft},
    {Qt::Key_Up, kVkUp},
    {Qt::Key_Right, kVkRight},
    {Qt::Key_Down, kVkDown},
    {Qt::Key_Insert, 45},
    {Qt::Key_Delete, 46},
    {Qt::Key_NumLock, 144},
    {Qt::Key_ScrollLock, 145},
}};

// The pad's own codes with Num Lock on: digits from 96, then * + (separator) - . /
constexpr int32_t kVkNumpad0 = 96;
// Looked up only for keys with the keypad flag; the same signs on the main keyboard get no code
// from this table.
constexpr std::array<KeyCode, 5> kPadSigns = {{
    {Qt::Key_Asterisk, 106},
    {Qt::Key_Plus, 107},
    {Qt::Key_Minus, 109},
    {Qt::Key_Period, 110},
    {Qt::Key_Slash, 111},
}};
constexpr int32_t kVkF1 = 112;

// Gives the code of the first entry with this Qt key, or 0 when the table has none; callers take 0
// as "no code".
template <std::size_t N>
int32_t Lookup(const std::array<KeyCode, N>& table, int qtKey) {
  for (const KeyCode& k : table) {
    if (k.QtKey == qtKey) return k.Code;
  }
  return 0;
}

// Rounds to the nearest pixel instead of cutting: 10.5 at a ratio of 1.5 is 15.75 and gives 16.
int32_t Scaled(double value, double pixelRatio) {
  return static_cast<int32_t>(std::lround(value * pixelRatio));
}

std::optional<AppMsg> KeyMessage(const QKeyEvent& key) {
  const bool press = key.type() == QEvent::KeyPress;
  // Only the release is dropped. The repeated presses go through and are marked by AutoRepeat
  // below.
  if (!press && key.isAutoRepeat()) return std::nullopt;
  const int32_t code = VirtualKeyOf(key.key(), key.modifiers() & Qt::KeypadModifier);
  if (code == 0) return std::nullopt;
  const bool system = key.modifiers() & Qt::AltModifier;
  AppMsg msg;
  msg.Kind = system ? (press ? MessageKind::SysKeyDown : MessageKind::SysKeyUp)
                    : (press ? MessageKind::KeyDown : MessageKind::KeyUp);
  msg.Key = code;
  msg.AutoRepeat = key.isAutoRepeat();
  return msg;
}

// Presses and releases of other buttons give no message. MessageOfEvent hands over just presses,
// releases and moves, so the default case is a move.
std::optional<AppMsg> MouseMessage(const QMouseEvent& mouse, double pixelRatio) {
  AppMsg msg;
  switch (mouse.type()) {
    case QEvent::MouseButtonPress:
      if (mouse.button() != Qt::LeftButton) return std::nullopt;
      msg.Kind = MessageKind::LeftButtonDown;
      break;
    case QEvent::MouseButtonRelease:
      if (mouse.button() != Qt::LeftButton) return std::nullopt;
      msg.Kind = MessageKind::LeftButtonUp;
      break;
    default:
      msg.Kind = MessageKind::MouseMove;
      break;
  }
  msg.X = Scaled(mouse.position().x(), pixelRatio);
  msg.Y = Scaled(mouse.position().y(), pixelRatio);
  msg.ScreenX = Scaled(mouse.globalPosition().x(), pixelRatio);
  return msg;
}

}  // namespace

// The order of the tests matters: the pad's digits have the same Qt codes as the main row, so the
// pad must be asked first. Key_5 gives 96 + 5 = 101 on the pad and 53 elsewhere.
int32_t VirtualKeyOf(int qtKey, bool keypad) {
  if (keypad && qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return kVkNumpad0 + (qtKey - Qt::Key_0);
  if (keypad) {
    // A pad key that is no sign, such as Enter or an arrow without Num Lock, falls through to the
    // tables below.
    if (const int32_t sign = Lookup(kPadSigns, qtKey)) return sign;
  }
  if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)) {
    return qtKey;  // Qt's codes of these are their upper-case characters, as the virtual keys
  }
  // Qt numbers the function keys without gaps, so F11 gives 112 + 10 = 122.
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return kVkF1 + (qtKey - Qt::Key_F1);
  return Lookup(kNamedKeys, qtKey);
}

PressedKey PressedKeyOf(const QKeyEvent& key) {
  // Asked once, at the first call, and kept for the whole run; the QGuiApplication must have
  // chosen its platform by then.
  static const bool xKeyCodes = QGuiApplication::platformName() == "xcb" ||
                                QGuiApplication::platformName().startsWith("wayland");
  return {{key.key(), key.modifiers().testFlag(Qt::KeypadModifier)},
          xKeyCodes ? key.nativeScanCode() : 0};
}

// The event's type decides which class it is cast to, so a type may be added to a case only if Qt
// sends it as that class.
std::optional<AppMsg> MessageOfEvent(const QEvent& event, double pixelRatio) {
  switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      return KeyMessage(static_cast<const QKeyEvent&>(event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
      return MouseMessage(static_cast<const QMouseEvent&>(event), pixelRatio);
    default:
      return std::nullopt;
  }
}

}  // namespace vnr5
