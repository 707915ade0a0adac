// The About memo's text.
#include "shell/memo_texts.h"

#include "framework/game_folders.h"
#include "version.h"

namespace vnr5 {

// Builds the About memo line by line: the fixed text first, then the version and the folders, with
// blank lines between the blocks and a leading space put before each generated text.
const std::array<std::string_view, 5> kAboutLines = {
    " VNR5",
    "",
    " One ship against ten in a box of space.",
    "",
    " Written and drawn by the VNR5 developers.",
};

namespace {

// Every line of the memos starts with a space.
std::string MemoLine(std::string_view text) {
  std::string line = " ";
  line += text;
  return line;
}

}  // namespace

std::vector<std::string> AboutMemoLines() {
  std::vector<std::string> lines(kAboutLines.begin(), kAboutLines.end());
  lines.emplace_back();
  lines.push_back(MemoLine(std::string("Version ") + kGameVersion));
  lines.emplace_back();
  lines.push_back(MemoLine("Your players, games and captures:"));
  lines.push_back(MemoLine(SavesFolder()));
  // When both folders are the same, the heading above already covers the settings, so no second
  // pair of lines is added.
  if (ConfigFolder() != SavesFolder()) {
    lines.push_back(MemoLine("Your settings and keys:"));
    lines.push_back(MemoLine(ConfigFolder()));
  }
  return lines;
}

}  // namespace vnr5
