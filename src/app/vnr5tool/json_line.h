// One JSON object on one line, built field by field, for the tool's result lines. Strings are
// the game's 8-bit texts; bytes above 127 are written as the Latin-1 characters of the same
// number, so every line is valid JSON whatever a file holds.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vnr5::tool {

class JsonLine {
 public:
  JsonLine& AddString(std::string_view key, std::string_view value);
  JsonLine& AddInt(std::string_view key, int64_t value);
  // The shortest text that reads back as the same double; null when not finite.
  JsonLine& AddNumber(std::string_view key, double value);
  JsonLine& AddBool(std::string_view key, bool value);
  JsonLine& AddStrings(std::string_view key, const std::vector<std::string>& values);

  // The object with its fields in the order they were added.
  std::string Text() const { return "{" + fields_ + "}"; }

 private:
  JsonLine& Add(std::string_view key, const std::string& valueText);
  std::string fields_;
};

}  // namespace vnr5::tool
