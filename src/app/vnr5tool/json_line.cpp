// JSON text for the tool's result lines.
#include "app/vnr5tool/json_line.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace vnr5::tool {

namespace {

std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20 || byte > 0x7E) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

}  // namespace

JsonLine& JsonLine::AddString(std::string_view key, std::string_view value) {
  return Add(key, Quoted(value));
}

JsonLine& JsonLine::AddInt(std::string_view key, int64_t value) {
  return Add(key, std::to_string(value));
}

JsonLine& JsonLine::AddNumber(std::string_view key, double value) {
  if (!std::isfinite(value)) return Add(key, "null");
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return Add(key, std::string(text, end));
}

JsonLine& JsonLine::AddBool(std::string_view key, bool value) {
  return Add(key, value ? "true" : "false");
}

JsonLine& JsonLine::AddStrings(std::string_view key, const std::vector<std::string>& values) {
  std::string list = "[";
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) list += ",";
    list += Quoted(values[i]);
  }
  return Add(key, list + "]");
}

JsonLine& JsonLine::Add(std::string_view key, const std::string& valueText) {
  if (!fields_.empty()) fields_ += ",";
  fields_ += Quoted(key) + ":" + valueText;
  return *this;
}

}  // namespace vnr5::tool
