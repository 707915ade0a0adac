// Opening a folder of the player's in the desktop's file manager.
#pragma once

#include <string>

namespace vnr5 {

// Asks the desktop to show the folder; says so in a message when nothing could.
void OpenFolder(const std::string& folder);

}  // namespace vnr5
