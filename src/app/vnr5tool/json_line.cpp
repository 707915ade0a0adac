// JSON text for the tool's result lines.
#include "app/vnr5tool/json_line.h"

#include <cstdio>
#include <string>

#include "framework/western_text.h"

namespace vnr5::tool {

JsonLine JsonText(std::string_view text) {
  return WesternToUtf8(text);
}

void PrintJsonLine(const JsonLine& line) {
  std::printf("%s\n", line.dump().c_str());
}

}  // namespace vnr5::tool
