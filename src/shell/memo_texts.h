// The texts of the Help and About memos shown over the main view.
#pragma once

#include <array>
#include <string_view>

namespace vnr5 {

// The keys, one memo line each; every text line starts with a space.
extern const std::array<std::string_view, 23> kHelpLines;
extern const std::array<std::string_view, 5> kAboutLines;

}  // namespace vnr5
