// The lines of the game's text files ("VNRSET.TXT", "VNRKEYS.TXT"): a line ends at an LF or at the
// end of the file, and a CR just before that end belongs to the end, as in files written on
// Windows. Files read whole are bounded by kMostTextFileBytes.
#pragma once

#include <istream>
#include <string>

namespace vnr5 {

struct TextLine {
  // Without its end.
  std::string Text;
  // The CR and the LF that ended it.
  bool Cr = false;
  bool Lf = false;
};
// The next line of `in`, keeping at most `mostChars` characters of its text (the rest of the line
// is passed over, however long); false at the end of the input.
bool ReadTextLine(std::istream& in, TextLine& line, std::size_t mostChars = std::string::npos);

// Whether the rest of the input is UTF-16 rather than 8-bit text: it starts with UTF-16's
// byte-order mark, or its first kMostTextFileBytes hold a NUL byte (every Latin letter of UTF-16
// has one). The input is left where it was.
bool IsUtf16(std::istream& in);

enum class TextFileRead { Read, NotOpened, TooLong, Utf16 };
// The whole file in `text` when it holds at most kMostTextFileBytes of 8-bit text.
TextFileRead ReadTextFile(const std::string& fileName, std::string& text);
// "<file> is longer than 64 KB", for the message that tells what is done instead.
std::string TooLongFileText(const std::string& fileName);
// "<file> is in UTF-16, but the game reads plain text only", the same for a UTF-16 file.
std::string Utf16FileText(const std::string& fileName);

}  // namespace vnr5
