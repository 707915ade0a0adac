// JSON text for the tool's result lines.
#include "app/vnr5tool/json_line.h"

#include <cstdio>
#include <string>

namespace vnr5::tool {

JsonLine JsonText(std::string_view text) {
  std::string utf8;
  utf8.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      utf8 += c;
    } else {
      utf8 += static_cast<char>(0xC0 | (byte >> 6));
      utf8 += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return utf8;
}

void PrintJsonLine(const JsonLine& line) {
  std::printf("%s\n", line.dump().c_str());
}

}  // namespace vnr5::tool
