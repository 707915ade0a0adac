// The text of the About memo shown over the main view (the Help memo's is made from the bindings).
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace vnr5 {

// Every text line starts with a space.
extern const std::array<std::string_view, 5> kAboutLines;

// The About memo: kAboutLines, the version, and the folders the player's files are kept in.
std::vector<std::string> AboutMemoLines();

}  // namespace vnr5
