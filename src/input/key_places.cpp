// The US keyboard's places.
#include <array>

#include "input/keys.h"

namespace vnr5 {

namespace {

// Pairs a key as it is bound with the X key code of its place. UsScanCodeOf and UsKeyAt search the
// same table in opposite directions, and they undo each other because no key and no scan code
// appears in it twice.
struct KeyPlace {
  KeyId Key;
  uint32_t ScanCode;
};

constexpr KeyPlace Main(int32_t code, uint32_t scanCode) {
  return {{code, false}, scanCode};
}
// The keypad mark is part of a key's equality, so the pad's '7' at 79 stays apart from the digit
// row's '7' at 16.
constexpr KeyPlace Pad(int32_t code, uint32_t scanCode) {
  return {{code, true}, scanCode};
}

// The size must equal the number of entries: a shorter list would still compile and leave zeroed
// entries, and UsKeyAt(0) would then return a key with code 0 instead of none.
constexpr std::array<KeyPlace, 64> kUsPlaces = {{
    Main('1', 10), Main('2', 11),       Main('3', 12), Main('4', 13), Main('5', 14),
    Main('6', 15), Main('7', 16),       Main('8', 17), Main('9', 18), Main('0', 19),
    Main('-', 20), Main('=', 21),       Main('Q', 24), Main('W', 25), Main('E', 26),
    Main('R', 27), Main('T', 28),       Main('Y', 29), Main('U', 30), Main('I', 31),
    Main('O', 32), Main('P', 33),       Main('[', 34), Main(']', 35), Main('A', 38),
    Main('S', 39), Main('D', 40),       Main('F', 41), Main('G', 42), Main('H', 43),
    Main('J', 44), Main('K', 45),       Main('L', 46), Main(';', 47), Main('\'', 48),
    Main('`', 49), Main('\\', 51),      Main('Z', 52), Main('X', 53), Main('C', 54),
    Main('V', 55), Main('B', 56),       Main('N', 57), Main('M', 58), Main(',', 59),
    Main('.', 60), Main('/', 61),       Pad('*', 63),  Pad('7', 79),  Pad('8', 80),
    Pad('9', 81),  Pad('-', 82),        Pad('4', 83),  Pad('5', 84),  Pad('6', 85),
    Pad('+', 86),  Pad('1', 87),        Pad('2', 88),  Pad('3', 89),  Pad('0', 90),
    Pad('.', 91),  Pad(kKeyEnter, 104), Pad('/', 106), Main('<', 94),
}};

}  // namespace

uint32_t UsScanCodeOf(KeyId key) {
  for (const KeyPlace& place : kUsPlaces) {
    if (place.Key == key) return place.ScanCode;
  }
  // With 0 here, Matches in key_routing.cpp compares the key's code instead of its place.
  return 0;
}

std::optional<KeyId> UsKeyAt(uint32_t scanCode) {
  for (const KeyPlace& place : kUsPlaces) {
    if (place.ScanCode == scanCode) return place.Key;
  }
  return std::nullopt;
}

}  // namespace vnr5
