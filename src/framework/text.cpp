// Trimming, splitting and the framework's case rule.
#include "framework/text.h"

#include <algorithm>

namespace vnr5 {

// Cuts, trims, splits and changes the case of byte strings, returning new strings and leaving the
// input untouched. Splitting and parenthesis removal both build on Trim, which is two passes of
// TrimSide, so their results carry no outer spaces.
std::string CutTo(std::string_view text, std::size_t limit) {
  return std::string(text.substr(0, std::min(limit, text.size())));
}

// A shortened result is limit + 1 characters long, since the ellipsis comes on top of the limit.
std::string Abridged(std::string_view text, std::size_t limit) {
  if (text.size() <= limit) return std::string(text);
  return CutTo(text, limit) + kEllipsis;
}

char UpCaseChar(char c) {
  // Where char is signed, bytes from 128 up are negative and would fail the >= 224 test without
  // this cast.
  const auto byte = static_cast<unsigned char>(c);
  if ((byte >= 'a' && byte <= 'z') || byte >= 224) return static_cast<char>(byte - 32);
  return c;
}

char LoCaseChar(char c) {
  const auto byte = static_cast<unsigned char>(c);
  if ((byte >= 'A' && byte <= 'Z') || (byte >= 192 && byte <= 223)) {
    return static_cast<char>(byte + 32);
  }
  return c;
}

std::string UpperCaseStr(std::string_view text) {
  std::string result(text);
  std::transform(result.begin(), result.end(), result.begin(), UpCaseChar);
  return result;
}

std::string LowerCaseStr(std::string_view text) {
  std::string result(text);
  std::transform(result.begin(), result.end(), result.begin(), LoCaseChar);
  return result;
}

std::string TrimSide(std::string_view text, int mode) {
  if (mode == kTrimLeading) {
    const auto first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
  }
  if (mode == kTrimTrailing) {
    const auto last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
  }
  // Any other mode returns the text unchanged.
  return std::string(text);
}

std::string Trim(std::string_view text) {
  return TrimSide(TrimSide(text, kTrimTrailing), kTrimLeading);
}

SplitText SplitAt(std::string_view text, char separator) {
  // Trimming comes first so that a leading space is not taken for the separator: SplitWord turns "
  // a  b c " into "a" and "b c".
  const std::string trimmed = Trim(text);
  const auto at = trimmed.find(separator);
  // Without a separator the whole text is the head and the tail is empty.
  if (at == std::string::npos) return {trimmed, std::string()};
  return {Trim(std::string_view(trimmed).substr(0, at)),
          Trim(std::string_view(trimmed).substr(at + 1))};
}

SplitText SplitWord(std::string_view text) {
  return SplitAt(text, ' ');
}

std::string Spaces(int n) {
  // The lower bound also keeps a negative n from turning into a huge size.
  return std::string(static_cast<std::size_t>(std::max(n, 1)), ' ');
}

std::string StripParentheses(std::string_view text) {
  const std::string trimmed = Trim(text);
  // The length test keeps a lone character from serving as both ends. One pair is removed per
  // call: "((a))" gives "(a)".
  if (trimmed.size() >= 2 && trimmed.front() == '(' && trimmed.back() == ')') {
    return Trim(std::string_view(trimmed).substr(1, trimmed.size() - 2));
  }
  return trimmed;
}

}  // namespace vnr5
