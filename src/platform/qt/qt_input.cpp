// Input devices through Qt.
#include "platform/qt/qt_input.h"

#include <QGuiApplication>
#include <QInputDevice>

namespace vnr5 {

namespace {

// Not acquired: the window is not in front.
constexpr int32_t kInputNotAcquired = 1;

}  // namespace

// Needs an application object and a window system. A plain QCoreApplication passes the first test,
// but its platform name is empty, so it fails here too.
int32_t QtInputPlatform::Create() {
  if (!QGuiApplication::instance() || QGuiApplication::platformName().isEmpty()) {
    return kInputNoApplication;
  }
  return kInputOk;
}

AttachedInputDevices QtInputPlatform::Enumerate() {
  AttachedInputDevices attached;
  for (const QInputDevice* device : QInputDevice::devices()) {
    switch (device->type()) {
      case QInputDevice::DeviceType::Mouse:
      // A touchpad counts as a mouse, so a laptop with nothing plugged in still reports one.
      case QInputDevice::DeviceType::TouchPad:
        attached.Mouse = true;
        break;
      case QInputDevice::DeviceType::Keyboard:
        attached.Keyboard = true;
        break;
      default:
        break;
    }
  }
  return attached;
}

int32_t QtInputPlatform::Prepare(InputDeviceKind) {
  // The QPointer turns null when the window is destroyed, and handle() is null until the native
  // window exists; both give kInputNoWindow.
  return window_ && window_->handle() ? kInputOk : kInputNoWindow;
}

int32_t QtInputPlatform::Acquire(InputDeviceKind) {
  return window_ && window_->isActive() ? kInputOk : kInputNotAcquired;
}

}  // namespace vnr5
