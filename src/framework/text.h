// Short strings and the framework's text routines. In memory a short string is a std::string of
// 8-bit characters (the files' code page, never reinterpreted); every place that stores one in a
// fixed field cuts it explicitly with CutTo.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vnr5 {

// The most characters a short string of the files can hold (one length byte).
inline constexpr std::size_t kShortStringMax = 255;

// The first `limit` characters of `text` (all of it when shorter).
std::string CutTo(std::string_view text, std::size_t limit);
// The code page's ellipsis, "…".
inline constexpr char kEllipsis = '\x85';
// For a message that echoes what a file holds: the text, or when it is longer than `limit`
// characters, its first `limit` and kEllipsis.
std::string Abridged(std::string_view text, std::size_t limit);

// The framework's case rule, one byte at a time: a..z and 224..255 lose 32 (upper), A..Z and
// 192..223 gain 32 (lower). Every other byte is kept.
char UpCaseChar(char c);
char LoCaseChar(char c);
std::string UpperCaseStr(std::string_view text);
std::string LowerCaseStr(std::string_view text);

// Spaces are the byte 32 only; tabs are ordinary characters here.
std::string Trim(std::string_view text);
inline constexpr int kTrimLeading = 1001;
inline constexpr int kTrimTrailing = 1002;
std::string TrimSide(std::string_view text, int mode);

struct SplitText {
  std::string Head;
  std::string Tail;
};
// Trims the text, then splits it at the first `separator`; both halves are trimmed.
SplitText SplitAt(std::string_view text, char separator);
SplitText SplitWord(std::string_view text);

// A text of n spaces, at least one.
std::string Spaces(int n);
// The trimmed text; when it is wrapped in "(" ... ")", the trimmed inside.
std::string StripParentheses(std::string_view text);

}  // namespace vnr5
