// The Windows Western code page (1252) of the game's 8-bit texts, and its conversion to and from
// Unicode, for the window's dialogs and for the tool's UTF-8 command lines and JSON output.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vnr5 {

// The Unicode code point of a byte: Latin-1 except 0x80..0x9F, which hold the code page's
// typographic characters (euro sign, quotes, dashes, ...); its five unassigned codes there stay
// the control characters they name.
char32_t WesternCodePoint(unsigned char byte);
// The byte of a code point, or nothing when the code page has no such character.
std::optional<unsigned char> WesternByte(char32_t codePoint);

std::string WesternToUtf8(std::string_view text);
// Nothing when the text is not valid UTF-8 or holds a character the code page lacks.
std::optional<std::string> Utf8ToWestern(std::string_view text);
// The bytes a typed password is digested from: its Western bytes, as older tables stored them,
// or the UTF-8 itself when the code page cannot hold it, so that no two such passwords collapse.
std::string PasswordBytes(std::string_view utf8);

}  // namespace vnr5
