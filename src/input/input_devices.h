// The input devices opened at start-up. Every control of the game comes from window messages
// (shell/controls.h); the keyboard and mouse are only opened and acquired here, so that a machine
// whose input system cannot be opened is told so and the program ends, as for the other devices.
#pragma once

#include <array>
#include <cstdint>

namespace vnr5 {

// Set-up statuses: 0 is success; a platform returns its own non-zero codes for failures.
inline constexpr int32_t kInputOk = 0;

enum class InputDeviceKind { Mouse, Keyboard };

struct AttachedInputDevices {
  bool Mouse = false;
  bool Keyboard = false;
};

// What the input system of a platform does for the set-up.
class InputPlatform {
 public:
  virtual ~InputPlatform() = default;
  // Opens the input system.
  virtual int32_t Create() = 0;
  // Which kinds of device are attached.
  virtual AttachedInputDevices Enumerate() = 0;
  // Creates the device of that kind and ties it to the main window, shared with other programs
  // and only while the window is in front.
  virtual int32_t Prepare(InputDeviceKind kind) = 0;
  // Starts the device delivering; the set-up ignores the result.
  virtual int32_t Acquire(InputDeviceKind kind) = 0;
  // Closes whatever Create and Prepare opened.
  virtual void Release() = 0;
};

struct InputState {
  InputPlatform* Platform = nullptr;
  AttachedInputDevices Opened;
  // Cleared by the set-up; nothing in the game reads it.
  std::array<uint8_t, 256> KeyState{};
};
extern InputState Input;
void ResetInput();

// Create, enumerate, then the mouse and the keyboard where attached; stops at the first failing
// call and returns its status. No mouse or no keyboard is not a failure.
int32_t SetUpInput(InputPlatform& platform);
// Releases the platform's devices; nothing when none was set up.
void ReleaseInput();

}  // namespace vnr5
