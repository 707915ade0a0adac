// The installed pending-message routine, if any.
#include "framework/message_pump.h"

namespace vnr5 {

namespace {

void (*installed)() = nullptr;

}  // namespace

void ProcessPendingMessages() {
  if (installed) installed();
}

void InstallMessagePump(void (*pump)()) {
  installed = pump;
}

}  // namespace vnr5
