// The text of the About memo shown over the main view (the Help memo's is made from the bindings).
#pragma once

#include <array>
#include <string_view>

namespace vnr5 {

// Every text line starts with a space.
extern const std::array<std::string_view, 5> kAboutLines;

}  // namespace vnr5
