// The folder the frame pictures and the sound track are written into. With a capture switch on,
// start-up makes it where it is missing, so that a capture never fails in silence.
#pragma once

#include <string>

#include "shell/settings.h"

namespace vnr5 {

// Makes `folder` when it does not exist and checks that files can be written into it. Returns ""
// when they can, otherwise what stands in the way, in the system's words.
std::string MakeCaptureFolder(const std::string& folder);

// With either capture switch on, makes the capture folder; when that fails, the player is told
// once, with the reason, that nothing will be captured.
void PrepareCaptureFolder(const GameSettings& settings);

}  // namespace vnr5
