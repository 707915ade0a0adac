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

enum class TextFileRead { Read, NotOpened, TooLong };
// The whole file in `text` when it holds at most kMostTextFileBytes.
TextFileRead ReadTextFile(const std::string& fileName, std::string& text);
// "<file> is longer than 64 KB", for the message that tells what is done instead.
std::string TooLongFileText(const std::string& fileName);

}  // namespace vnr5
