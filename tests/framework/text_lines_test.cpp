/*
 * Runs one table of byte strings through both ReadTextFile, on a written file, and IsUtf16, on an
 * open stream, so that the two must agree on what counts as UTF-16: a two-byte mark or a NUL byte.
 */
#include "framework/text_lines.h"

#include <gtest/gtest.h>

#include <sstream>

#include "support/temp_folder.h"

namespace vnr5 {
namespace {

using namespace std::string_literals;

TEST(TextLines, AUtf16FileIsToldFromEightBitText) {
  struct Case {
    const char* name;
    // Rows with NUL bytes carry the s suffix, as a plain literal would be cut at its first NUL.
    std::string bytes;
    TextFileRead read;
  };
  const Case cases[] = {
      {"little-endian mark", "\xFF\xFE\x41\0S\0"s, TextFileRead::Utf16},
      {"big-endian mark", "\xFE\xFF\0A\0S"s, TextFileRead::Utf16},
      {"mark alone", "\xFF\xFE", TextFileRead::Utf16},
      {"no mark, little-endian", "A\0S\0S\0"s, TextFileRead::Utf16},
      {"a NUL at the end", "ASSIST 0\n\0"s, TextFileRead::Utf16},
      {"plain text", "ASSIST 0\r\n", TextFileRead::Read},
      {"Western letters", "\xFE\xFE\xFF", TextFileRead::Read},
      {"UTF-8 mark", "\xEF\xBB\xBF\x41SSIST 0", TextFileRead::Read},
      {"empty", "", TextFileRead::Read},
  };
  testing::TempFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = folder.WriteText("VNRSET.TXT", c.bytes);
    // Starts out filled, to show that a refused file clears the text.
    std::string text = "old";
    EXPECT_EQ(ReadTextFile(file, text), c.read);
    EXPECT_EQ(text, c.read == TextFileRead::Read ? c.bytes : "");
    // The stream's test reads from where the stream is and leaves it there.
    std::istringstream in("#" + c.bytes);
    in.get();
    EXPECT_EQ(IsUtf16(in), c.read == TextFileRead::Utf16);
    // tellg gives -1 on a failed stream, so meeting the end inside IsUtf16 must leave no failure
    // behind.
    EXPECT_EQ(in.tellg(), 1);
  }
}

}  // namespace
}  // namespace vnr5
