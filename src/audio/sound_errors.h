// The texts of the sound device's status codes, shown in message boxes and in the start-up error
// report.
#pragma once

#include <string_view>

#include "audio/sound_device.h"

namespace vnr5 {

// The text of `status`; "Unrecognized Error" for a code the table does not hold.
std::string_view SoundErrorText(SoundStatus status);

}  // namespace vnr5
