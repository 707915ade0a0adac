// Input device set-up in its order.
#include "input/input_devices.h"

namespace vnr5 {

InputState Input;

void ResetInput() {
  Input = InputState();
}

int32_t SetUpInput(InputPlatform& platform) {
  // Starts from a cleared key-state buffer.
  ReleaseInput();
  // Stored before Create, so that after a failure at any later step ReleaseInput can still reach
  // the platform and close what was opened.
  Input.Platform = &platform;
  if (const int32_t status = platform.Create(); status != kInputOk) return status;
  const AttachedInputDevices attached = platform.Enumerate();
  if (attached.Mouse) {
    if (const int32_t status = platform.Prepare(InputDeviceKind::Mouse); status != kInputOk) {
      return status;
    }
    platform.Acquire(InputDeviceKind::Mouse);
    // Set only after Prepare succeeded; the result of Acquire does not count.
    Input.Opened.Mouse = true;
  }
  if (attached.Keyboard) {
    if (const int32_t status = platform.Prepare(InputDeviceKind::Keyboard); status != kInputOk) {
      return status;
    }
    platform.Acquire(InputDeviceKind::Keyboard);
    Input.Opened.Keyboard = true;
  }
  return kInputOk;
}

void ReleaseInput() {
  // Must come before the reset, which drops the platform pointer. A second call then finds none
  // and releases nothing.
  if (Input.Platform) Input.Platform->Release();
  ResetInput();
}

}  // namespace vnr5
