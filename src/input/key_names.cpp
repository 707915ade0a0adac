// Key names: the window system's portable names of its named keys, and characters as themselves.
#include <algorithm>

#include "input/keys.h"

namespace vnr5 {

namespace {

// One row serves both directions: BaseName searches by code, CodeOfBaseName by name. Both take the
// first match, so a code or a name entered twice would resolve to its first row and the key of the
// other row would not read back as itself.
struct NamedKey {
  int32_t Code;
  std::string_view Name;
};

// Every key that is no character, and Space, by the name the window system gives it.
constexpr NamedKey kNamedKeys[] = {
    {0x00000020, "Space"},
    {0x01000000, "Esc"},
    {0x01000001, "Tab"},
    {0x01000002, "Backtab"},
    {0x01000003, "Backspace"},
    {0x01000004, "Return"},
    {0x01000005, "Enter"},
    {0x01000006, "Ins"},
    {0x01000007, "Del"},
    {0x01000008, "Pause"},
    {0x01000009, "Print"},
    {0x0100000a, "SysReq"},
    {0x0100000b, "Clear"},
    {0x01000010, "Home"},
    {0x01000011, "End"},
    {0x01000012, "Left"},
    {0x01000013, "Up"},
    {0x01000014, "Right"},
    {0x01000015, "Down"},
    {0x01000016, "PgUp"},
    {0x01000017, "PgDown"},
    {0x01000020, "Shift"},
    {0x01000021, "Control"},
    {0x01000022, "Meta"},
    {0x01000023, "Alt"},
    {0x01000024, "CapsLock"},
    {0x01000025, "NumLock"},
    {0x01000026, "ScrollLock"},
    {0x01000030, "F1"},
    {0x01000031, "F2"},
    {0x01000032, "F3"},
    {0x01000033, "F4"},
    {0x01000034, "F5"},
    {0x01000035, "F6"},
    {0x01000036, "F7"},
    {0x01000037, "F8"},
    {0x01000038, "F9"},
    {0x01000039, "F10"},
    {0x0100003a, "F11"},
    {0x0100003b, "F12"},
    {0x0100003c, "F13"},
    {0x0100003d, "F14"},
    {0x0100003e, "F15"},
    {0x0100003f, "F16"},
    {0x01000040, "F17"},
    {0x01000041, "F18"},
    {0x01000042, "F19"},
    {0x01000043, "F20"},
    {0x01000044, "F21"},
    {0x01000045, "F22"},
    {0x01000046, "F23"},
    {0x01000047, "F24"},
    {0x01000048, "F25"},
    {0x01000049, "F26"},
    {0x0100004a, "F27"},
    {0x0100004b, "F28"},
    {0x0100004c, "F29"},
    {0x0100004d, "F30"},
    {0x0100004e, "F31"},
    {0x0100004f, "F32"},
    {0x01000050, "F33"},
    {0x01000051, "F34"},
    {0x01000052, "F35"},
    {0x01000055, "Menu"},
    {0x01000058, "Help"},
    {0x01000061, "Back"},
    {0x01000062, "Forward"},
    {0x01000063, "Stop"},
    {0x01000064, "Refresh"},
    {0x01000070, "Volume Down"},
    {0x01000071, "Volume Mute"},
    {0x01000072, "Volume Up"},
    {0x01000073, "Bass Boost"},
    {0x01000074, "Bass Up"},
    {0x01000075, "Bass Down"},
    {0x01000076, "Treble Up"},
    {0x01000077, "Treble Down"},
    {0x01000080, "Media Play"},
    {0x01000081, "Media Stop"},
    {0x01000082, "Media Previous"},
    {0x01000083, "Media Next"},
    {0x01000084, "Media Record"},
    {0x01000085, "Media Pause"},
    {0x01000086, "Toggle Media Play/Pause"},
    {0x01000090, "Home Page"},
    {0x01000091, "Favorites"},
    {0x01000092, "Search"},
    {0x01000093, "Standby"},
    {0x01000094, "Open URL"},
    {0x010000a0, "Launch Mail"},
    {0x010000a1, "Launch Media"},
    {0x010000a2, "Launch (0)"},
    {0x010000a3, "Launch (1)"},
    {0x010000a4, "Launch (2)"},
    {0x010000a5, "Launch (3)"},
    {0x010000a6, "Launch (4)"},
    {0x010000a7, "Launch (5)"},
    {0x010000a8, "Launch (6)"},
    {0x010000a9, "Launch (7)"},
    {0x010000aa, "Launch (8)"},
    {0x010000ab, "Launch (9)"},
    {0x010000ac, "Launch (A)"},
    {0x010000ad, "Launch (B)"},
    {0x010000ae, "Launch (C)"},
    {0x010000af, "Launch (D)"},
    {0x010000b0, "Launch (E)"},
    {0x010000b1, "Launch (F)"},
    {0x010000b2, "Monitor Brightness Up"},
    {0x010000b3, "Monitor Brightness Down"},
    {0x010000b4, "Keyboard Light On/Off"},
    {0x010000b5, "Keyboard Brightness Up"},
    {0x010000b6, "Keyboard Brightness Down"},
    {0x010000b7, "Power Off"},
    {0x010000b8, "Wake Up"},
    {0x010000b9, "Eject"},
    {0x010000ba, "Screensaver"},
    {0x010000bb, "WWW"},
    {0x010000bc, "Memo"},
    {0x010000bd, "LightBulb"},
    {0x010000be, "Shop"},
    {0x010000bf, "History"},
    {0x010000c0, "Add Favorite"},
    {0x010000c1, "Hot Links"},
    {0x010000c2, "Adjust Brightness"},
    {0x010000c3, "Finance"},
    {0x010000c4, "Community"},
    {0x010000c5, "Media Rewind"},
    {0x010000c6, "Back Forward"},
    {0x010000c7, "Application Left"},
    {0x010000c8, "Application Right"},
    {0x010000c9, "Book"},
    {0x010000ca, "CD"},
    {0x010000cb, "Calculator"},
    {0x010000cc, "To-do list"},
    {0x010000cd, "Clear Grab"},
    {0x010000ce, "Close"},
    {0x010000cf, "Copy"},
    {0x010000d0, "Cut"},
    {0x010000d1, "Display"},
    {0x010000d2, "DOS"},
    {0x010000d3, "Documents"},
    {0x010000d4, "Spreadsheet"},
    {0x010000d5, "Browser"},
    {0x010000d6, "Game"},
    {0x010000d7, "Go"},
    {0x010000d8, "iTouch"},
    {0x010000d9, "Logoff"},
    {0x010000da, "Market"},
    {0x010000db, "Meeting"},
    {0x010000dc, "Keyboard Menu"},
    {0x010000dd, "Menu PB"},
    {0x010000de, "My Sites"},
    {0x010000df, "News"},
    {0x010000e0, "Home Office"},
    {0x010000e1, "Option"},
    {0x010000e2, "Paste"},
    {0x010000e3, "Phone"},
    {0x010000e4, "Calendar"},
    {0x010000e5, "Reply"},
    {0x010000e6, "Reload"},
    {0x010000e7, "Rotate Windows"},
    {0x010000e8, "Rotation PB"},
    {0x010000e9, "Rotation KB"},
    {0x010000ea, "Save"},
    {0x010000eb, "Send"},
    {0x010000ec, "Spellchecker"},
    {0x010000ed, "Split Screen"},
    {0x010000ee, "Support"},
    {0x010000ef, "Task Panel"},
    {0x010000f0, "Terminal"},
    {0x010000f1, "Tools"},
    {0x010000f2, "Travel"},
    {0x010000f3, "Video"},
    {0x010000f4, "Word Processor"},
    {0x010000f5, "XFer"},
    {0x010000f6, "Zoom In"},
    {0x010000f7, "Zoom Out"},
    {0x010000f8, "Away"},
    {0x010000f9, "Messenger"},
    {0x010000fa, "WebCam"},
    {0x010000fb, "Mail Forward"},
    {0x010000fc, "Pictures"},
    {0x010000fd, "Music"},
    {0x010000fe, "Battery"},
    {0x010000ff, "Bluetooth"},
    {0x01000100, "Wireless"},
    {0x01000101, "Ultra Wide Band"},
    {0x01000102, "Media Fast Forward"},
    {0x01000103, "Audio Repeat"},
    {0x01000104, "Audio Random Play"},
    {0x01000105, "Subtitle"},
    {0x01000106, "Audio Cycle Track"},
    {0x01000107, "Time"},
    {0x01000108, "Hibernate"},
    {0x01000109, "View"},
    {0x0100010a, "Top Menu"},
    {0x0100010b, "Power Down"},
    {0x0100010c, "Suspend"},
    {0x0100010d, "Adjust contrast"},
    {0x0100010e, "Launch (G)"},
    {0x0100010f, "Launch (H)"},
    {0x01000110, "Touchpad Toggle"},
    {0x01000111, "Touchpad On"},
    {0x01000112, "Touchpad Off"},
    {0x01000113, "Microphone Mute"},
    {0x01000114, "Red"},
    {0x01000115, "Green"},
    {0x01000116, "Yellow"},
    {0x01000117, "Blue"},
    {0x01000118, "Channel Up"},
    {0x01000119, "Channel Down"},
    {0x0100011a, "Guide"},
    {0x0100011b, "Info"},
    {0x0100011c, "Settings"},
    {0x0100011d, "Microphone Volume Up"},
    {0x0100011e, "Microphone Volume Down"},
    {0x01000120, "New"},
    {0x01000121, "Open"},
    {0x01000122, "Find"},
    {0x01000123, "Undo"},
    {0x01000124, "Redo"},
    {0x01001121, "Kanji"},
    {0x01001122, "Muhenkan"},
    {0x01001123, "Henkan"},
    {0x01001124, "Romaji"},
    {0x01001125, "Hiragana"},
    {0x01001126, "Katakana"},
    {0x01001127, "Hiragana Katakana"},
    {0x01001128, "Zenkaku"},
    {0x01001129, "Hankaku"},
    {0x0100112a, "Zenkaku Hankaku"},
    {0x0100112b, "Touroku"},
    {0x0100112c, "Massyo"},
    {0x0100112d, "Kana Lock"},
    {0x0100112e, "Kana Shift"},
    {0x0100112f, "Eisu Shift"},
    {0x01001130, "Eisu toggle"},
    {0x01001131, "Hangul"},
    {0x01001132, "Hangul Start"},
    {0x01001133, "Hangul End"},
    {0x01001134, "Hangul Hanja"},
    {0x01001135, "Hangul Jamo"},
    {0x01001136, "Hangul Romaja"},
    {0x01001137, "Code input"},
    {0x01001138, "Hangul Jeonja"},
    {0x01001139, "Hangul Banja"},
    {0x0100113a, "Hangul PreHanja"},
    {0x0100113b, "Hangul PostHanja"},
    {0x0100113d, "Multiple Candidate"},
    {0x0100113e, "Previous Candidate"},
    {0x0100113f, "Hangul Special"},
    {0x01010000, "Select"},
    {0x01010001, "Yes"},
    {0x01010002, "No"},
    {0x01020001, "Cancel"},
    {0x01020002, "Printer"},
    {0x01020003, "Execute"},
    {0x01020004, "Sleep"},
    {0x01020005, "Play"},
    {0x01020006, "Zoom"},
    {0x0102000a, "Exit"},
    {0x01100000, "Context1"},
    {0x01100001, "Context2"},
    {0x01100002, "Context3"},
    {0x01100003, "Context4"},
    {0x01100004, "Call"},
    {0x01100005, "Hangup"},
    {0x01100006, "Flip"},
    {0x01100007, "Toggle Call/Hangup"},
    {0x01100008, "Voice Dial"},
    {0x01100009, "Last Number Redial"},
    {0x01100020, "Camera Shutter"},
    {0x01100021, "Camera Focus"},
};

// Tells a keypad key from its twin elsewhere on the keyboard: "Num+4" and "4" have the same code
// and differ only in the Keypad flag.
constexpr std::string_view kKeypadPrefix = "Num+";
// Character codes end where the named keys' codes begin, so a decoded character can't be taken for
// a named key.
constexpr int32_t kLastCharacter = kFirstNamedKey - 1;

// The upper-case letter of a Latin-1 character, as the window system names character keys; other
// characters are named as they are.
char32_t UpperCase(char32_t c) {
  constexpr char32_t kMicro = 0xB5;
  constexpr char32_t kGreekCapitalMu = 0x39C;
  constexpr char32_t kYDiaeresis = 0xFF;
  constexpr char32_t kCapitalYDiaeresis = 0x178;
  constexpr char32_t kDivision = 0xF7;
  // In ASCII and in most of the Latin-1 letters a capital stands 0x20 below its small letter.
  if (c >= U'a' && c <= U'z') return c - 0x20;
  // For example 0xE9 (é) gives 0xC9 (É). The division sign lies among the letters and is left out,
  // as 0x20 less would turn it into the multiplication sign 0xD7. The sharp s, 0xDF, is below the
  // range and stays as it is.
  if (c >= 0xE0 && c <= 0xFE && c != kDivision) return c - 0x20;
  // The capitals of the micro sign and of ÿ lie outside Latin-1, so no fixed distance reaches
  // them; 0xFF less 0x20 would give the sharp s.
  if (c == kMicro) return kGreekCapitalMu;
  if (c == kYDiaeresis) return kCapitalYDiaeresis;
  return c;
}

// Takes characters of up to four bytes, since a key's code may be any Unicode character: 0xC9
// becomes C3 89, and 0x1F600 becomes F0 9F 98 80. It does not check its input; BaseName keeps
// surrogates and values above 0x10FFFF away from it.
std::string Utf8(char32_t c) {
  std::string text;
  const auto byte = [&text](char32_t b) { text.push_back(static_cast<char>(b)); };
  if (c < 0x80) {
    byte(c);
  } else if (c < 0x800) {
    byte(0xC0 | (c >> 6));
    byte(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    byte(0xE0 | (c >> 12));
    byte(0x80 | ((c >> 6) & 0x3F));
    byte(0x80 | (c & 0x3F));
  } else {
    byte(0xF0 | (c >> 18));
    byte(0x80 | ((c >> 12) & 0x3F));
    byte(0x80 | ((c >> 6) & 0x3F));
    byte(0x80 | (c & 0x3F));
  }
  return text;
}

std::string BaseName(int32_t code) {
  // The table is searched before the code is treated as a character. Space depends on this order:
  // its code 0x20 is a character too, and would otherwise be named by a blank that the bindings
  // file could not hold as a word.
  const auto named = std::find_if(std::begin(kNamedKeys), std::end(kNamedKeys),
                                  [code](const NamedKey& k) { return k.Code == code; });
  if (named != std::end(kNamedKeys)) return std::string(named->Name);
  constexpr char32_t kLastUnicode = 0x10FFFF;
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  // An empty name means the key has none. That covers the empty slot's code 0, negative codes,
  // surrogates, which UTF-8 cannot hold, and codes in the named keys' range without a row, such as
  // 0x01000018, which is above 0x10FFFF.
  if (code <= 0 || code > static_cast<int32_t>(kLastUnicode) || surrogate) return "";
  // Small and capital letters share a name: codes 0x61 and 0x41 both give "A". Reading "A" gives
  // 0x41, so only the capital's code survives a round trip, and CanKeepKey refuses the other.
  return Utf8(UpperCase(static_cast<char32_t>(code)));
}

// The code of a base name: a named key's, or the character's when the name is one character
// named as KeyName names it.
std::optional<int32_t> CodeOfBaseName(std::string_view name) {
  // Names must match exactly, so "space" is not found here and, being longer than one character,
  // is refused below.
  for (const NamedKey& k : kNamedKeys) {
    if (k.Name == name) return k.Code;
  }
  if (name.empty()) return std::nullopt;
  const auto lead = static_cast<unsigned char>(name[0]);
  // The length the lead byte promises. The whole name must be that one character, which refuses
  // "AB" and a sequence cut short before any further byte is read. A stray following byte such as
  // 0x80 counts as a lead of two here; the comparison at the end sorts it out.
  const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  if (name.size() != length) return std::nullopt;
  // The mask keeps the lead's value bits: 0x1F for two bytes, 0x0F for three and 0x07 for four.
  // For C3 89 the lead gives 3, and the loop makes it 3 * 64 + 9 = 0xC9, the letter É.
  char32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
  for (std::size_t i = 1; i < length; ++i)
    c = (c << 6) | (static_cast<unsigned char>(name[i]) & 0x3F);
  // Four bytes carry at most 21 bits, so the value fits a signed 32-bit code.
  const auto code = static_cast<int32_t>(c);
  // Writing the code back and comparing does the checks left out above: malformed or overlong
  // bytes come back different. So do small letters, as "a" comes back as "A", and a plain blank,
  // which comes back as "Space".
  if (code > kLastCharacter || BaseName(code) != name) return std::nullopt;
  return code;
}

}  // namespace

std::string KeyName(KeyId key) {
  const std::string base = BaseName(key.Code);
  // A keypad key without a base name stays nameless; with the prefix alone it would look named to
  // callers that test for an empty name.
  if (base.empty() || !key.Keypad) return base;
  return std::string(kKeypadPrefix) + base;
}

std::optional<KeyId> KeyOfName(std::string_view name) {
  // The name most keyboards print on the key.
  if (name == "Ctrl") name = "Control";
  // The prefix counts only with something after it, so "Num++" is the keypad's plus key, with "+"
  // left as its base name, and "Num+" alone is refused as no single character. The Ctrl spelling
  // was replaced before the prefix is cut, so it is understood only without one.
  const bool keypad = name.starts_with(kKeypadPrefix) && name.size() > kKeypadPrefix.size();
  if (keypad) name.remove_prefix(kKeypadPrefix.size());
  const std::optional<int32_t> code = CodeOfBaseName(name);
  if (!code) return std::nullopt;
  // The flag goes with named keys as well as characters, so "Num+PgUp" gives the code of PgUp with
  // the keypad flag set, and KeyName writes the same text back.
  return KeyId{*code, keypad};
}

}  // namespace vnr5
