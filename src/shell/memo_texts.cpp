// The About memo's text.
#include "shell/memo_texts.h"

namespace vnr5 {

const std::array<std::string_view, 5> kAboutLines = {
    " VNR5",
    "",
    " One ship against ten in a box of space.",
    "",
    " Written and drawn by the VNR5 developers.",
};

}  // namespace vnr5
