// Keys by their place on the keyboard. A key whose character depends on the layout (letters,
// digits, signs) and every key of the numeric pad is bound by the X key code of its place on a US
// keyboard, so that a binding keeps its place under any layout and the pad's keys act the same
// with Num Lock on or off. Other keys (arrows, Control, Space, F-keys) are the same key on every
// layout and are bound by Qt's key code.
#pragma once

#include <cstdint>
#include <optional>

namespace vnr5 {

// A key as Qt names it: its key code and whether it is the numeric pad's.
struct KeyId {
  int QtKey = 0;
  bool Keypad = false;
  friend bool operator==(const KeyId&, const KeyId&) = default;
};

// The X key code (the Linux input code + 8, as X11 and Wayland report them) of the key's place on
// a US keyboard; 0 for a key bound by Qt's code.
uint32_t UsScanCodeOf(KeyId key);
// The key a US keyboard has at that place, or none.
std::optional<KeyId> UsKeyAt(uint32_t scanCode);

}  // namespace vnr5
