// Qt's key and mouse events handed to the game.
#include "ui/window_input.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointingDevice>

#include "shell/program_state.h"
#include "world/flight.h"

namespace vnr5 {
namespace {

// Handed keys change global state, which is reset after each test so that a key left held cannot
// reach the next one.
class KeysToTheGame : public ::testing::Test {
 protected:
  ~KeysToTheGame() override { ResetProgramState(); }
  ShellHost host_;
};

TEST_F(KeysToTheGame, PressesAndReleasesWithoutTheRepeatsReleases) {
  const QKeyEvent press(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
  // The last argument marks the event as an auto-repeat, made by holding the key down.
  const QKeyEvent repeatedPress(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier, {}, true);
  const QKeyEvent repeatedRelease(QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier, {}, true);
  const QKeyEvent release(QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier);
  EXPECT_FALSE(HandToGame(press, 1, host_));
  // The turn codes start at 1 and the Held array at 0, hence the subtraction.
  EXPECT_TRUE(TurnKeys.Held[kTurnLeft - 1]);
  EXPECT_FALSE(HandToGame(repeatedPress, 1, host_));
  // Some systems send a release with every repeat. Taking it as real would let go of a key the
  // player is still holding.
  EXPECT_FALSE(HandToGame(repeatedRelease, 1, host_));
  EXPECT_TRUE(TurnKeys.Held[kTurnLeft - 1]) << "a held key stays held";
  EXPECT_FALSE(HandToGame(release, 1, host_));
  EXPECT_FALSE(TurnKeys.Held[kTurnLeft - 1]);
}

TEST_F(KeysToTheGame, KeysWithAltAreTheSystemsAndOnlyTheWindowsOwnAreKept) {
  const QKeyEvent altLeft(QEvent::KeyPress, Qt::Key_Left, Qt::AltModifier);
  const QKeyEvent altF1(QEvent::KeyPress, Qt::Key_F1, Qt::AltModifier);
  EXPECT_FALSE(HandToGame(altLeft, 1, host_));
  EXPECT_FALSE(TurnKeys.Held[kTurnLeft - 1]);
  // Alt+F1 is the one key in these tests for which the result is true. It is kept from the system
  // and yet opens no memo, while Alt+Left is passed on and does not turn.
  EXPECT_TRUE(HandToGame(altF1, 1, host_));
  EXPECT_EQ(Shell.VisibleMemo, ShellMemo::None);
}

TEST(PressedKeys, TheNumericPadsMarkAndTheCode) {
  // This is what the pad's 5 sends with Num Lock off; the modifier alone tells the pad's key from
  // the same key elsewhere.
  const QKeyEvent padFive(QEvent::KeyPress, Qt::Key_Clear, Qt::KeypadModifier);
  const QKeyEvent four(QEvent::KeyPress, Qt::Key_4, Qt::NoModifier);
  EXPECT_EQ(PressedKeyOf(padFive).Key, (KeyId{kKeyClear, true}));
  EXPECT_EQ(PressedKeyOf(four).Key, (KeyId{'4', false}));
  // Offscreen there are no places.
  EXPECT_EQ(PressedKeyOf(four).ScanCode, 0u);
}

TEST(PointerEvents, LeftButtonAndMovesInSurfacePixels) {
  const QPointF local(100.4, 50.6);
  const QPointF global(400.2, 300);
  const QMouseEvent press(QEvent::MouseButtonPress, local, local, global, Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
  const QMouseEvent right(QEvent::MouseButtonPress, local, local, global, Qt::RightButton,
                          Qt::RightButton, Qt::NoModifier);
  const QMouseEvent move(QEvent::MouseMove, local, local, global, Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
  const QMouseEvent release(QEvent::MouseButtonRelease, local, local, global, Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);

  const std::optional<PointerEvent> down = PointerEventOf(press, 1);
  ASSERT_TRUE(down);
  EXPECT_EQ(down->Kind, PointerKind::LeftDown);
  // Positions are rounded to the nearest pixel: 100.4 gives 100 and 50.6 gives 51.
  EXPECT_EQ(down->X, 100);
  EXPECT_EQ(down->Y, 51);
  EXPECT_EQ(down->ScreenX, 400);
  // The right button yields no event at all, so callers must test the optional before using it.
  EXPECT_FALSE(PointerEventOf(right, 1));
  EXPECT_EQ(PointerEventOf(move, 1)->Kind, PointerKind::Move);
  EXPECT_EQ(PointerEventOf(release, 1)->Kind, PointerKind::LeftUp);
  // On a screen of two device pixels per pixel the surface has twice the pixels.
  const std::optional<PointerEvent> dense = PointerEventOf(press, 2);
  // Scaling comes before rounding: 100.4 × 2 = 200.8 gives 201 and 50.6 × 2 = 101.2 gives 101.
  // Rounding first would give 200 and 102. The screen position is scaled too, 400.2 × 2 = 800.4,
  // giving 800.
  EXPECT_EQ(dense->X, 201);
  EXPECT_EQ(dense->Y, 101);
  EXPECT_EQ(dense->ScreenX, 800);
}

}  // namespace
}  // namespace vnr5
