// The US keyboard's places.
#include "ui/physical_keys.h"

#include <Qt>
#include <array>

namespace vnr5 {

namespace {

// One place on the keyboard, searched by key in UsScanCodeOf and by scan code in UsKeyAt.
struct KeyPlace {
  KeyId Key;
  uint32_t ScanCode;
};

constexpr KeyPlace Main(int qtKey, uint32_t scanCode) {
  return {{qtKey, false}, scanCode};
}
// The keypad flag keeps keys with the same Qt code apart: Key_7 is 16 in the main block and 79 on
// the pad.
constexpr KeyPlace Pad(int qtKey, uint32_t scanCode) {
  return {{qtKey, true}, scanCode};
}

// Each key and each scan code occurs once, so the two lookups undo each other; a duplicate would
// be hidden by the earlier entry. The size must equal the number of entries: a spare element would
// be zero-filled, and UsKeyAt(0) would then return an empty key instead of none.
constexpr std::array<KeyPlace, 64> kUsPlaces = {{
    Main(Qt::Key_1, 10),
    Main(Qt::Key_2, 11),
    Main(Qt::Key_3, 12),
    Main(Qt::Key_4, 13),
    Main(Qt::Key_5, 14),
    Main(Qt::Key_6, 15),
    Main(Qt::Key_7, 16),
    Main(Qt::Key_8, 17),
    Main(Qt::Key_9, 18),
    Main(Qt::Key_0, 19),
    Main(Qt::Key_Minus, 20),
    Main(Qt::Key_Equal, 21),
    Main(Qt::Key_Q, 24),
    Main(Qt::Key_W, 25),
    Main(Qt::Key_E, 26),
    Main(Qt::Key_R, 27),
    Main(Qt::Key_T, 28),
    Main(Qt::Key_Y, 29),
    Main(Qt::Key_U, 30),
    Main(Qt::Key_I, 31),
    Main(Qt::Key_O, 32),
    Main(Qt::Key_P, 33),
    Main(Qt::Key_BracketLeft, 34),
    Main(Qt::Key_BracketRight, 35),
    Main(Qt::Key_A, 38),
    Main(Qt::Key_S, 39),
    Main(Qt::Key_D, 40),
    Main(Qt::Key_F, 41),
    Main(Qt::Key_G, 42),
    Main(Qt::Key_H, 43),
    Main(Qt::Key_J, 44),
    Main(Qt::Key_K, 45),
    Main(Qt::Key_L, 46),
    Main(Qt::Key_Semicolon, 47),
    Main(Qt::Key_Apostrophe, 48),
    Main(Qt::Key_QuoteLeft, 49),
    Main(Qt::Key_Backslash, 51),
    Main(Qt::Key_Z, 52),
    Main(Qt::Key_X, 53),
    Main(Qt::Key_C, 54),
    Main(Qt::Key_V, 55),
    Main(Qt::Key_B, 56),
    Main(Qt::Key_N, 57),
    Main(Qt::Key_M, 58),
    Main(Qt::Key_Comma, 59),
    Main(Qt::Key_Period, 60),
    Main(Qt::Key_Slash, 61),
    Pad(Qt::Key_Asterisk, 63),
    Pad(Qt::Key_7, 79),
    Pad(Qt::Key_8, 80),
    Pad(Qt::Key_9, 81),
    Pad(Qt::Key_Minus, 82),
    Pad(Qt::Key_4, 83),
    Pad(Qt::Key_5, 84),
    Pad(Qt::Key_6, 85),
    Pad(Qt::Key_Plus, 86),
    Pad(Qt::Key_1, 87),
    Pad(Qt::Key_2, 88),
    Pad(Qt::Key_3, 89),
    Pad(Qt::Key_0, 90),
    Pad(Qt::Key_Period, 91),
    Pad(Qt::Key_Enter, 104),
    Pad(Qt::Key_Slash, 106),
    Main(Qt::Key_Less, 94),
}};

}  // namespace

uint32_t UsScanCodeOf(KeyId key) {
  for (const KeyPlace& place : kUsPlaces) {
    if (place.Key == key) return place.ScanCode;
  }
  // No entry has scan code 0, so 0 clearly means that the key has no place here. Key_Enter without
  // the keypad flag ends here, for example.
  return 0;
}

// Takes the place back to the US key, so 24 gives Q whatever layout is active, and 0 gives none.
std::optional<KeyId> UsKeyAt(uint32_t scanCode) {
  for (const KeyPlace& place : kUsPlaces) {
    if (place.ScanCode == scanCode) return place.Key;
  }
  return std::nullopt;
}

}  // namespace vnr5
