// Qt's key and mouse events as the game's messages.
#include "ui/app_messages.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointingDevice>

namespace vnr5 {
namespace {

// Checks how Qt input becomes the game's messages. VirtualKeyOf maps a Qt key and a keypad flag to
// a key code, with 0 for a key that has none. MessageOfEvent turns a whole event into an optional
// message, which is empty when the event is to be ignored. Its second argument is the number of
// device pixels per pixel, which scales mouse positions; the key tests pass 1.
TEST(VirtualKeys, TheKeysOfTheKeyTableAndTheNumericPad) {
  struct Case {
    int QtKey;
    // The same Qt key can give different codes on and off the pad: Plus is 107 on it and 0 off it.
    bool Keypad;
    int32_t Code;
  };
  const Case cases[] = {
      {Qt::Key_Left, false, kVkLeft},
      {Qt::Key_Right, false, kVkRight},
      {Qt::Key_Up, false, kVkUp},
      {Qt::Key_Down, false, kVkDown},
      {Qt::Key_PageUp, false, kVkPageUp},
      {Qt::Key_PageDown, false, kVkPageDown},
      {Qt::Key_Control, false, kVkControl},
      {Qt::Key_Space, false, kVkSpace},
      {Qt::Key_Return, false, kVkEnter},
      {Qt::Key_Escape, false, kVkEscape},
      {Qt::Key_A, false, kVkA},
      {Qt::Key_Z, false, kVkZ},
      {Qt::Key_G, false, kVkG},
      {Qt::Key_Q, false, kVkQ},
      {Qt::Key_5, false, '5'},
      {Qt::Key_F1, false, 112},
      // Num Lock on: the pad's own digits.
      {Qt::Key_8, true, kVkNumpad8},
      {Qt::Key_2, true, kVkNumpad2},
      {Qt::Key_4, true, kVkNumpad4},
      {Qt::Key_6, true, kVkNumpad6},
      {Qt::Key_9, true, kVkNumpad9},
      {Qt::Key_3, true, kVkNumpad3},
      // Num Lock off: arrows and page keys, and Clear for the 5.
      {Qt::Key_Up, true, kVkUp},
      {Qt::Key_PageDown, true, kVkPageDown},
      {Qt::Key_Clear, true, kVkClear},
      {Qt::Key_Enter, true, kVkEnter},
      {Qt::Key_Plus, true, 107},
      {Qt::Key_Plus, false, 0},
      {Qt::Key_Meta, false, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(VirtualKeyOf(c.QtKey, c.Keypad), c.Code) << std::hex << c.QtKey << " " << c.Keypad;
  }
}

TEST(KeyMessages, PressesAndReleasesWithoutTheRepeatsReleases) {
  const QKeyEvent press(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
  // The last argument marks the event as an automatic repeat of a held key.
  const QKeyEvent repeatedPress(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier, {}, true);
  const QKeyEvent repeatedRelease(QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier, {}, true);
  const QKeyEvent release(QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier);
  // The keypad modifier is how Qt marks a key of the numeric pad.
  const QKeyEvent padFive(QEvent::KeyPress, Qt::Key_Clear, Qt::KeypadModifier);
  const QKeyEvent altA(QEvent::KeyPress, Qt::Key_A, Qt::AltModifier);
  const QKeyEvent unknown(QEvent::KeyPress, Qt::Key_Meta, Qt::NoModifier);

  // The message must exist before it is dereferenced, so the assertion ends the test here if it
  // does not.
  ASSERT_TRUE(MessageOfEvent(press, 1));
  EXPECT_EQ(MessageOfEvent(press, 1)->Kind, MessageKind::KeyDown);
  EXPECT_EQ(MessageOfEvent(press, 1)->Key, kVkLeft);
  ASSERT_TRUE(MessageOfEvent(repeatedPress, 1));
  EXPECT_EQ(MessageOfEvent(repeatedPress, 1)->Kind, MessageKind::KeyDown);
  // Repeated presses pass but repeated releases are dropped, so a held key gives a run of KeyDown
  // messages and a single KeyUp when it is let go.
  EXPECT_FALSE(MessageOfEvent(repeatedRelease, 1));
  ASSERT_TRUE(MessageOfEvent(release, 1));
  EXPECT_EQ(MessageOfEvent(release, 1)->Kind, MessageKind::KeyUp);
  EXPECT_EQ(MessageOfEvent(padFive, 1)->Key, kVkClear);
  EXPECT_EQ(MessageOfEvent(altA, 1)->Kind, MessageKind::SysKeyDown);
  // Qt::Key_Meta has the code 0 in the table above, and a key without a code gives no message.
  EXPECT_FALSE(MessageOfEvent(unknown, 1));
}

TEST(MouseMessages, LeftButtonAndMovesInSurfacePixels) {
  // The fractions tell rounding from cutting off: 50.6 must become 51, not 50.
  const QPointF local(100.4, 50.6);
  const QPointF global(400.2, 300);
  const QMouseEvent press(QEvent::MouseButtonPress, local, local, global, Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
  const QMouseEvent right(QEvent::MouseButtonPress, local, local, global, Qt::RightButton,
                          Qt::RightButton, Qt::NoModifier);
  // Qt names the button that caused the event first and the buttons held second. A move has no
  // cause even while the left button is down, and the release below has nothing held any more.
  const QMouseEvent move(QEvent::MouseMove, local, local, global, Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
  const QMouseEvent release(QEvent::MouseButtonRelease, local, local, global, Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);

  const std::optional<AppMsg> down = MessageOfEvent(press, 1);
  ASSERT_TRUE(down);
  EXPECT_EQ(down->Kind, MessageKind::LeftButtonDown);
  EXPECT_EQ(down->X, 100);
  EXPECT_EQ(down->Y, 51);
  EXPECT_EQ(down->ScreenX, 400);
  EXPECT_FALSE(MessageOfEvent(right, 1));
  EXPECT_EQ(MessageOfEvent(move, 1)->Kind, MessageKind::MouseMove);
  EXPECT_EQ(MessageOfEvent(release, 1)->Kind, MessageKind::LeftButtonUp);
  // On a screen of two device pixels per pixel the surface has twice the pixels.
  const std::optional<AppMsg> dense = MessageOfEvent(press, 2);
  // Scaling comes before rounding: 100.4 * 2 = 200.8 gives 201 and 50.6 * 2 = 101.2 gives 101.
  // Rounding first would give 200 and 102.
  EXPECT_EQ(dense->X, 201);
  EXPECT_EQ(dense->Y, 101);
  EXPECT_EQ(dense->ScreenX, 800);
}

}  // namespace
}  // namespace vnr5
