// Memo texts. The help's wording is the game's own, spelling included.
#include "shell/memo_texts.h"

namespace vnr5 {

const std::array<std::string_view, 23> kHelpLines = {
    " Keys:",
    "",
    " left arrow - Turn left",
    " right arrow - Turn right",
    " up arrow - Turn Nose down",
    " down arrow  - Turn Nose up",
    " pgdn -  Screw to right",
    " pgup -  Screw to left",
    " F11 - Full screen",
    " F2 - Controls: change the keys",
    " A - Increase velocity",
    " Z - Decerase velocity",
    "",
    " Ctrl - Gun is shooting",
    " Space  or Enter - Launch a Rocket",
    " G - Game List",
    "",
    " P - Pause",
    " I - Pilot aids on/off",
    " N - New play Game",
    " S - New Show",
    "",
    " Esc - Hide this Text",
};

const std::array<std::string_view, 5> kAboutLines = {
    " VNR5",
    "",
    " One ship against ten in a box of space.",
    "",
    " Written and drawn by the VNR5 developers.",
};

}  // namespace vnr5
