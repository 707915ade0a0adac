// The message of a file's wrong lines.
#include "framework/wrong_lines.h"

namespace vnr5 {

void WrongLines::Add(std::string_view line) {
  if (++count_ > kMostToldLines) return;
  if (!told_.empty()) told_ += '\n';
  told_ += line;
}

std::string WrongLines::Message() const {
  if (count_ <= kMostToldLines) return told_;
  return told_ + "\n... and " + std::to_string(count_ - kMostToldLines) + " more wrong lines.";
}

}  // namespace vnr5
