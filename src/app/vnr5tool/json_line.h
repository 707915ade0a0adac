// The tool's result lines: one JSON object per line, fields in the order they were added.
// Strings are the game's 8-bit texts; JsonText turns them from the Western code page into UTF-8,
// so every line is valid JSON whatever a file holds.
#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

namespace vnr5::tool {

using JsonLine = nlohmann::ordered_json;

// An 8-bit game text as a JSON string.
JsonLine JsonText(std::string_view text);

// Writes `line` compactly on one line of standard output.
void PrintJsonLine(const JsonLine& line);

}  // namespace vnr5::tool
