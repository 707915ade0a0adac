// An input platform for tests: attached devices and failing calls chosen by the test, and a log
// of the calls the set-up made.
#pragma once

#include <string>
#include <vector>

#include "input/input_devices.h"

namespace vnr5::testing {

class FakeInputPlatform final : public InputPlatform {
 public:
  AttachedInputDevices Attached{true, true};
  int32_t CreateStatus = kInputOk;
  int32_t MousePrepareStatus = kInputOk;
  int32_t KeyboardPrepareStatus = kInputOk;
  int32_t AcquireStatus = kInputOk;
  std::vector<std::string> Calls;

  int32_t Create() override {
    Calls.push_back("create");
    return CreateStatus;
  }
  AttachedInputDevices Enumerate() override {
    Calls.push_back("enumerate");
    return Attached;
  }
  int32_t Prepare(InputDeviceKind kind) override {
    Calls.push_back("prepare " + Name(kind));
    return kind == InputDeviceKind::Mouse ? MousePrepareStatus : KeyboardPrepareStatus;
  }
  int32_t Acquire(InputDeviceKind kind) override {
    Calls.push_back("acquire " + Name(kind));
    return AcquireStatus;
  }
  void Release() override { Calls.push_back("release"); }

 private:
  static std::string Name(InputDeviceKind kind) {
    return kind == InputDeviceKind::Mouse ? "mouse" : "keyboard";
  }
};

}  // namespace vnr5::testing
