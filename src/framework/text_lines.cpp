// Reading text files by lines.
#include "framework/text_lines.h"

#include <fstream>
#include <string_view>

#include "framework/framework_config.h"

namespace vnr5 {

namespace {

// Reads text either line by line from an open stream or as a whole file up to a fixed size, and
// recognises UTF-16 input by its first bytes or a NUL. Both IsUtf16 and ReadTextFile apply the
// same test, and the last two functions word the messages for refused files.
bool IsUtf16Text(std::string_view head) {
  using namespace std::string_view_literals;
  return head.starts_with("\xFF\xFE"sv) || head.starts_with("\xFE\xFF"sv) ||
         head.find('\0') != std::string_view::npos;
}

}  // namespace

bool ReadTextLine(std::istream& in, TextLine& line, std::size_t mostChars) {
  line = TextLine();
  std::streambuf& buffer = *in.rdbuf();
  // Tells an empty line, which returns true with empty text, from the end of the input.
  bool any = false;
  for (int c = buffer.sbumpc(); c != std::char_traits<char>::eof(); c = buffer.sbumpc()) {
    any = true;
    if (c == '\n') {
      line.Lf = true;
      break;
    }
    // One more than kept, so that the CR of the line's end can be told from text.
    if (line.Text.size() <= mostChars) line.Text.push_back(static_cast<char>(c));
  }
  if (line.Text.ends_with('\r')) {
    line.Text.pop_back();
    line.Cr = true;
  }
  if (line.Text.size() > mostChars) line.Text.resize(mostChars);
  return any;
}

bool IsUtf16(std::istream& in) {
  const std::istream::pos_type start = in.tellg();
  // The buffer has the full size for the read and is then cut to what arrived, so padding zeros
  // are not mistaken for NUL bytes.
  std::string head(static_cast<std::size_t>(kMostTextFileBytes), '\0');
  in.read(head.data(), kMostTextFileBytes);
  head.resize(static_cast<std::size_t>(in.gcount()));
  // A short read sets the fail bit, and seekg would not move the stream until it is cleared.
  in.clear();
  in.seekg(start);
  return IsUtf16Text(head);
}

TextFileRead ReadTextFile(const std::string& fileName, std::string& text) {
  std::ifstream file(fileName, std::ios::binary);
  if (!file) return TextFileRead::NotOpened;
  text.assign(static_cast<std::size_t>(kMostTextFileBytes), '\0');
  file.read(text.data(), kMostTextFileBytes);
  text.resize(static_cast<std::size_t>(file.gcount()));
  // Tested before the length, so an overlong UTF-16 file is reported as Utf16.
  if (IsUtf16Text(text)) {
    text.clear();
    return TextFileRead::Utf16;
  }
  // A file of exactly the limit is accepted; only a further byte makes it too long.
  if (file.gcount() == kMostTextFileBytes && file.peek() != std::char_traits<char>::eof()) {
    text.clear();
    return TextFileRead::TooLong;
  }
  return TextFileRead::Read;
}

std::string TooLongFileText(const std::string& fileName) {
  return fileName + " is longer than " + std::to_string(kMostTextFileBytes / 1024) + " KB";
}

std::string Utf16FileText(const std::string& fileName) {
  return fileName + " is in UTF-16, but the game reads plain text only";
}

}  // namespace vnr5
