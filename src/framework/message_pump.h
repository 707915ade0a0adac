// Keeps the window responsive during long work on the main thread: the window installs a routine
// that handles its pending events, and long loops call ProcessPendingMessages now and then.
// Without a window (tests, vnr5tool) nothing is installed and the call does nothing.
#pragma once

namespace vnr5 {

void ProcessPendingMessages();
// Installs `pump`; nullptr removes it.
void InstallMessagePump(void (*pump)());

}  // namespace vnr5
