// Keys as the game binds them. A key is its code in the window system's numbering (a character
// key is its upper-case Unicode character, every other key a number from 0x01000000, as X11 and Qt
// number them) and whether it is the numeric pad's. A key whose character depends on the layout
// (letters, digits, signs) and every key of the numeric pad is bound by the X key code of its place
// on a US keyboard, so that a binding keeps its place under any layout and the pad's keys act the
// same with Num Lock on or off; other keys (arrows, Control, Space, F-keys) are the same key on
// every layout.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vnr5 {

struct KeyId {
  // 0 for no key.
  int32_t Code = 0;
  bool Keypad = false;
  friend bool operator==(const KeyId&, const KeyId&) = default;
};

// The codes of the keys the game reads by name.
inline constexpr int32_t kKeyEscape = 0x01000000;
inline constexpr int32_t kKeyReturn = 0x01000004;
inline constexpr int32_t kKeyEnter = 0x01000005;
inline constexpr int32_t kKeyClear = 0x0100000b;
inline constexpr int32_t kKeyHome = 0x01000010;
inline constexpr int32_t kKeyLeft = 0x01000012;
inline constexpr int32_t kKeyUp = 0x01000013;
inline constexpr int32_t kKeyRight = 0x01000014;
inline constexpr int32_t kKeyDown = 0x01000015;
inline constexpr int32_t kKeyPageUp = 0x01000016;
inline constexpr int32_t kKeyPageDown = 0x01000017;
inline constexpr int32_t kKeyControl = 0x01000021;
inline constexpr int32_t kKeyF1 = 0x01000030;
inline constexpr int32_t kKeyF2 = 0x01000031;
inline constexpr int32_t kKeyF5 = 0x01000034;
inline constexpr int32_t kKeyF11 = 0x0100003a;
// The first code of the keys that are no character.
inline constexpr int32_t kFirstNamedKey = kKeyEscape;

// A key as the window reports it when pressed.
struct PressedKey {
  KeyId Key;
  // The X key code of its place; 0 where the platform reports none.
  uint32_t ScanCode = 0;
};

// The key's portable name ("Left", "PgUp", "A", "Num+4", "Control"); empty for a key without one.
std::string KeyName(KeyId key);
// The key of a name as KeyName gives it, "Ctrl" for "Control" too; none for any other text.
std::optional<KeyId> KeyOfName(std::string_view name);

// The X key code (the Linux input code + 8, as X11 and Wayland report them) of the key's place on
// a US keyboard; 0 for a key bound by its code.
uint32_t UsScanCodeOf(KeyId key);
// The key a US keyboard has at that place, or none.
std::optional<KeyId> UsKeyAt(uint32_t scanCode);

}  // namespace vnr5
