// One message for the wrong lines of a file: the first kMostToldLines of them, each on a line of
// its own, and a count of the rest, so that a file of nothing but wrong lines still fits on the
// screen.
#pragma once

#include <string>
#include <string_view>

namespace vnr5 {

inline constexpr int kMostToldLines = 10;

class WrongLines {
 public:
  void Add(std::string_view line);
  // Empty when no line was added.
  std::string Message() const;

 private:
  std::string told_;
  int count_ = 0;
};

}  // namespace vnr5
