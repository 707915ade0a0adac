// The whole game's state back to what a fresh program starts with, so that a headless game or a
// test begins the same whatever ran before it in the process.
#pragma once

namespace vnr5 {

// Resets every unit's state record, the shell's first and the framework's last: a unit's state
// may hold what the units below it made (bodies hold textures, the sound state holds buffers of
// the device), so it goes before what it was made from. Installed devices are forgotten, not
// closed.
void ResetProgramState();

}  // namespace vnr5
