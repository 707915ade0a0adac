// The input set-up over Qt: it needs the application and the main window's native window.
#include "platform/qt/qt_input.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <memory>

#include "platform/qt/qt_canvas.h"

namespace vnr5 {
namespace {

TEST(QtInput, WithoutAnApplicationTheInputSystemDoesNotOpen) {
  if (QGuiApplication::instance()) GTEST_SKIP() << "another test left its application";
  QtInputPlatform platform(nullptr);
  EXPECT_EQ(SetUpInput(platform), kInputNoApplication);
  ReleaseInput();
}

TEST(QtInput, DevicesAreTiedToTheMainWindowsNativeWindow) {
  QtCanvasInstaller application;
  QWindow window;
  {
    QtInputPlatform platform(&window);
    EXPECT_EQ(platform.Create(), kInputOk);
    // Not created yet: there is no native window to tie the devices to.
    EXPECT_EQ(platform.Prepare(InputDeviceKind::Keyboard), kInputNoWindow);
    window.create();
    EXPECT_EQ(SetUpInput(platform), kInputOk);
    ReleaseInput();
  }
  QtInputPlatform gone(nullptr);
  EXPECT_EQ(gone.Prepare(InputDeviceKind::Mouse), kInputNoWindow);
}

}  // namespace
}  // namespace vnr5
