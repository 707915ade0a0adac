// The input platform over Qt: the input system is the running Qt application and its windowing
// system, the devices are the keyboards and mice Qt knows of, tied to the main window. Nothing is
// read from them; the game's controls arrive as window events.
#pragma once

#include <QPointer>
#include <QWindow>

#include "input/input_devices.h"

namespace vnr5 {

// Failures of the set-up.
inline constexpr int32_t kInputNoApplication =
    -1;                                        // no Qt application, or one without a window system
inline constexpr int32_t kInputNoWindow = -2;  // the main window has no native window

class QtInputPlatform final : public InputPlatform {
 public:
  // `mainWindow` is the native window of the game's main window.
  explicit QtInputPlatform(QWindow* mainWindow) : window_(mainWindow) {}

  int32_t Create() override;
  AttachedInputDevices Enumerate() override;
  int32_t Prepare(InputDeviceKind kind) override;
  // The devices deliver while the main window is the active one; false is only a status.
  int32_t Acquire(InputDeviceKind kind) override;
  void Release() override {}

 private:
  QPointer<QWindow> window_;
};

}  // namespace vnr5
