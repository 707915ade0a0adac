// Starting the window system. When Qt cannot bring up its platform (no X display, a bad
// -platform) it ends the program through a fatal message, an abort and a core dump, with advice to
// reinstall; the game says instead what the player can do, and ends with exit code 1.
#pragma once

#include <QtGlobal>
#include <string>

namespace vnr5 {

// The window system asked for, read before Qt takes its parameters out of argv.
struct PlatformRequest {
  // -platform (or QT_QPA_PLATFORM); empty for Qt's default, the X display.
  std::string Platform;
  // -display (or DISPLAY); empty for none.
  std::string Display;
};
PlatformRequest RequestedPlatform(int argc, char** argv);

// What the player is told when the platform could not start; `available` is Qt's list of its
// platform plugins ("eglfs, minimal, offscreen, xcb, ..."), possibly empty.
std::string PlatformFailureText(const PlatformRequest& request, const std::string& available);

// For its life, a fatal message from Qt prints PlatformFailureText and ends the program with exit
// code 1; other messages go on to the handler that was installed before. Lives around the
// construction of the QApplication.
class PlatformStartGuard {
 public:
  PlatformStartGuard(int argc, char** argv);
  ~PlatformStartGuard();
  PlatformStartGuard(const PlatformStartGuard&) = delete;
  PlatformStartGuard& operator=(const PlatformStartGuard&) = delete;

 private:
  QtMessageHandler previous_;
};

}  // namespace vnr5
