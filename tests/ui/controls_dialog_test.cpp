// The Controls dialog driven through its slots and key events: capture, conflicts, clearing and
// the defaults.
#include "ui/controls_dialog.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMetaEnum>

#include "ui/dialog_script.h"

namespace vnr5 {
namespace {

using ControlsDialogTest = testing::DialogTest;

// What the dialog reads from the pad.
PadState pad;
// Each dialog gets this function as its source of pad states, so a test changes what the dialog
// sees by assigning to pad. The variable is shared by all tests of the file, so a test that pushes
// a button must reset it.
PadState ReadPad() {
  return pad;
}

// The number of an action serves both as its row in the table and as its index into the Keys and
// Pad bindings.
constexpr int kGun = static_cast<int>(ControlAction::Gun);
constexpr int kTurnLeft = static_cast<int>(ControlAction::TurnLeft);
constexpr int kRocket = static_cast<int>(ControlAction::Rocket);
// Columns 1 and 2 hold the two keys of an action and column 3 its pad input. Column 0 takes no
// binding.
constexpr int kPadColumn = 3;

void Press(QWidget& widget, int qtKey) {
  QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier);
  // sendEvent delivers the event before it returns, so the caller can check the effect at once. It
  // does not take ownership, which is why the event may live on the stack.
  QCoreApplication::sendEvent(&widget, &press);
}

QString Cell(const ControlsDialog& dialog, int action, int slot) {
  // Slots count from 0 but their columns from 1, so slot 1 is read from column 2.
  return dialog.Table->item(action, 1 + slot)->text();
}

TEST_F(ControlsDialogTest, APressedKeyIsBoundToTheChosenCell) {
  ControlsDialog dialog(DefaultBindings(), ReadPad);
  EXPECT_EQ(Cell(dialog, kTurnLeft, 0), "Left");
  // StartCapture works on the current cell, so the cell has to be chosen first. Column 2 is key
  // slot 1, which the checks below read.
  dialog.Table->setCurrentCell(kTurnLeft, 2);
  dialog.StartCapture();
  EXPECT_TRUE(dialog.Capturing());
  // Tab and Enter are keys like any other while the cell waits.
  Press(dialog, Qt::Key_Tab);
  EXPECT_FALSE(dialog.Capturing());
  EXPECT_EQ(Cell(dialog, kTurnLeft, 1), "Tab");
  EXPECT_EQ(dialog.Bindings().Keys[kTurnLeft][1], (KeyId{Qt::Key_Tab, false}));
  EXPECT_TRUE(Captions.empty());
}

TEST_F(ControlsDialogTest, EscGivesUpWaitingAndKeepsTheBinding) {
  ControlsDialog dialog(DefaultBindings(), ReadPad);
  bool closed = false;
  // The signal tells whether Esc closed the dialog or only ended the capture.
  QObject::connect(&dialog, &QDialog::finished, [&closed] { closed = true; });
  dialog.Table->setCurrentCell(kTurnLeft, 1);
  dialog.StartCapture();
  Press(dialog, Qt::Key_Escape);
  EXPECT_FALSE(dialog.Capturing());
  EXPECT_EQ(dialog.Bindings(), DefaultBindings());
  EXPECT_FALSE(closed);
  // Without a waiting cell Esc closes the dialog as ever.
  Press(dialog, Qt::Key_Escape);
  EXPECT_TRUE(closed);
}

TEST_F(ControlsDialogTest, AKeyInUseMovesOnlyAfterTheConflictIsConfirmed) {
  for (const bool confirmed : {false, true}) {
    SCOPED_TRACE(confirmed);
    // The question is put inside TakeKey, so its answer has to be queued before that call.
    Script.push_back(confirmed ? testing::Ok() : testing::Cancel());
    ControlsDialog dialog(DefaultBindings(), ReadPad);
    dialog.Table->setCurrentCell(kTurnLeft, 2);
    dialog.StartCapture();
    // TakeKey returns whether the key was bound, so a refused conflict gives false.
    EXPECT_TRUE(dialog.TakeKey({{Qt::Key_Control, false}, 0}) == confirmed);
    ASSERT_EQ(Captions.size(), 1u);
    EXPECT_EQ(Captions.back(), "Input in use");
    Captions.clear();
    // Control starts as the gun's first key. Confirming takes it from the gun, leaving code 0, and
    // puts it in place of the 4 of the turn. Refusing leaves both cells as they were.
    EXPECT_EQ(dialog.Bindings().Keys[kGun][0].Code, confirmed ? 0 : Qt::Key_Control);
    EXPECT_EQ(dialog.Bindings().Keys[kTurnLeft][1].Code, confirmed ? Qt::Key_Control : Qt::Key_4);
    EXPECT_EQ(Cell(dialog, kGun, 0), confirmed ? "" : "Control");
  }
}

TEST_F(ControlsDialogTest, APadInputPushedIsBoundToThePadCellAfterTheConflict) {
  Script.push_back(testing::Ok());
  ControlsDialog dialog(DefaultBindings(), ReadPad);
  dialog.Table->setCurrentCell(kTurnLeft, kPadColumn);
  dialog.StartCapture();
  // Keys do not bind the pad cell; the gun's button pressed does, once the move is confirmed.
  EXPECT_FALSE(dialog.TakeKey({{Qt::Key_J, false}, 0}));
  pad = PadState{};
  pad.Connected = true;
  pad.Buttons[0] = true;
  // The dialog notices the pad only while events are processed, so the loop runs for 200
  // milliseconds with the button held down.
  QEventLoop loop;
  QTimer::singleShot(200, &loop, &QEventLoop::quit);
  loop.exec();
  // Lets go of the button, so that later dialogs do not find it pressed.
  pad = PadState{};
  EXPECT_FALSE(dialog.Capturing());
  EXPECT_EQ(Captions, std::vector<std::string>{"Input in use"});
  // Pad inputs are bound by name, and an empty name means that nothing is bound. Button 0 is "a",
  // which belonged to the gun until the move was confirmed.
  EXPECT_EQ(dialog.Bindings().Pad[kTurnLeft], "a");
  EXPECT_EQ(dialog.Bindings().Pad[kGun], "");
  EXPECT_EQ(dialog.Table->item(kTurnLeft, kPadColumn)->text(), "a");
  dialog.Table->setCurrentCell(kRocket, kPadColumn);
  dialog.ClearButton->click();
  EXPECT_EQ(dialog.Bindings().Pad[kRocket], "");
}

TEST_F(ControlsDialogTest, TheSameKeyAgainInItsOwnCellIsNoConflict) {
  ControlsDialog dialog(DefaultBindings(), ReadPad);
  dialog.Table->setCurrentCell(kGun, 1);
  dialog.StartCapture();
  // Control is already bound to this very cell. Only a use in another cell raises the question, so
  // nothing is queued in Script.
  EXPECT_TRUE(dialog.TakeKey({{Qt::Key_Control, false}, 0}));
  EXPECT_TRUE(Captions.empty());
}

TEST_F(ControlsDialogTest, ClearAndDefaultsAndTheFocusSwitch) {
  ControlsDialog dialog(DefaultBindings(), ReadPad);
  dialog.Table->setCurrentCell(kGun, 1);
  dialog.ClearButton->click();
  EXPECT_EQ(dialog.Bindings().Keys[kGun][0].Code, 0);
  // The switches and the sensitivity change the bindings at once, without the dialog being
  // accepted.
  dialog.PauseOnFocusLoss->setChecked(false);
  EXPECT_FALSE(dialog.Bindings().PauseOnFocusLoss);
  dialog.MouseFlight->setChecked(true);
  dialog.MouseSensitivity->setValue(40);
  EXPECT_TRUE(dialog.Bindings().MouseFlight);
  EXPECT_EQ(dialog.Bindings().MouseSensitivity, 40);
  dialog.DefaultsButton->click();
  // Comparing the whole bindings covers the keys, the pad and the options together. The checks
  // after it make sure that the widgets follow as well.
  EXPECT_EQ(dialog.Bindings(), DefaultBindings());
  EXPECT_TRUE(dialog.PauseOnFocusLoss->isChecked());
  EXPECT_FALSE(dialog.MouseFlight->isChecked());
  EXPECT_EQ(dialog.MouseSensitivity->value(), DefaultBindings().MouseSensitivity);
  EXPECT_EQ(Cell(dialog, kGun, 0), "Control");
}

TEST_F(ControlsDialogTest, OkAsksBeforeSavingALayoutWithoutAGunOrATurn) {
  struct Case {
    const char* name;
    std::function<void(ControlsDialog&)> change;
    bool asks;
  };
  // An action counts as covered while a key or a pad input is left for it, so clearing the gun's
  // key alone raises no question. The third case leaves column 2 alone, which works only as long
  // as the default layout gives the gun no second key.
  const Case cases[] = {
      {"defaults", [](ControlsDialog&) {}, false},
      {"gun key cleared, pad button kept",
       [](ControlsDialog& d) {
         d.Table->setCurrentCell(kGun, 1);
         d.ClearButton->click();
       },
       false},
      {"gun key and pad button cleared",
       [](ControlsDialog& d) {
         for (int column : {1, kPadColumn}) {
           d.Table->setCurrentCell(kGun, column);
           d.ClearButton->click();
         }
       },
       true},
      {"both turn-left keys and its stick cleared",
       [](ControlsDialog& d) {
         for (int column : {1, 2, kPadColumn}) {
           d.Table->setCurrentCell(kTurnLeft, column);
           d.ClearButton->click();
         }
       },
       true},
  };
  for (const Case& c : cases) {
    for (const bool confirmed : {false, true}) {
      SCOPED_TRACE(::testing::Message() << c.name << (confirmed ? ", confirmed" : ", refused"));
      // An answer is queued only where a question is expected, so that none is left over for the
      // next round.
      if (c.asks) Script.push_back(confirmed ? testing::Ok() : testing::Cancel());
      ControlsDialog dialog(DefaultBindings(), ReadPad);
      c.change(dialog);
      dialog.accept();
      EXPECT_EQ(Captions,
                c.asks ? std::vector<std::string>{"Controls missing"} : std::vector<std::string>{});
      // Captions gathers over the whole test, so it is emptied before the next round compares it.
      Captions.clear();
      // A layout that raises no question is accepted in both rounds; one that does is accepted
      // only in the confirmed round.
      EXPECT_EQ(dialog.result() == QDialog::Accepted, !c.asks || confirmed);
    }
  }
}

// Every key Qt knows, on the numeric pad and off it, pressed into a cell of a dialog without
// bindings: written to the file and read back it is the same binding, or the dialog refuses it
// and the cell goes on waiting.
TEST_F(ControlsDialogTest, EveryKeyTakenReadsBackFromTheFileOrIsRefused) {
  // The keys come from Qt's own description of the enum, so the test covers whatever keys the Qt
  // in use knows, without a list to maintain.
  const QMetaEnum keys = QMetaEnum::fromType<Qt::Key>();
  for (int i = 0; i < keys.keyCount(); ++i) {
    for (const bool keypad : {false, true}) {
      const KeyId key{keys.value(i), keypad};
      SCOPED_TRACE(::testing::Message() << keys.key(i) << (keypad ? " on the pad" : ""));
      // Empty bindings rule out conflicts, so a refusal can only come from the key itself. A new
      // dialog for each key keeps one result from affecting the next.
      ControlsDialog dialog(ControlBindings{}, ReadPad);
      dialog.Table->setCurrentCell(kGun, 1);
      dialog.StartCapture();
      const bool taken = dialog.TakeKey({key, 0});
      EXPECT_EQ(dialog.Capturing(), !taken);
      EXPECT_EQ(dialog.Prompt->text().contains("cannot be kept in VNRKEYS.TXT"), !taken);
      EXPECT_EQ(dialog.Bindings().Keys[kGun][0], taken ? key : KeyId{});
      const ReadBindings read = ParseBindings(FormatBindings(dialog.Bindings()), "KEYS");
      // The text after << is evaluated only when the check fails, so front() is not called on an
      // empty list.
      EXPECT_TRUE(read.Problems.empty()) << read.Problems.front();
      EXPECT_EQ(read.Bindings, dialog.Bindings()) << FormatBindings(dialog.Bindings());
    }
  }
  EXPECT_TRUE(Captions.empty());
}

TEST_F(ControlsDialogTest, AKeyTheFileCannotHoldIsRefusedByNameAndTheCellWaits) {
  ControlsDialog dialog(DefaultBindings(), ReadPad);
  dialog.Table->setCurrentCell(kGun, 1);
  dialog.StartCapture();
  struct Case {
    KeyId key;
    const char* named;
  };
  // The message names the key as well as it can: a pad key gets the prefix "Num+", and a code
  // without a name becomes "This key".
  const Case cases[] = {
      {{Qt::Key_AltGr, false}, "The key AltGr"},
      {{Qt::Key_Dead_Grave, true}, "The key Num+Dead Grave"},
      {{0x01234567, false}, "This key"},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(dialog.TakeKey({c.key, 0}));
    EXPECT_EQ(dialog.Prompt->text().toStdString(),
              std::string(c.named) +
                  " cannot be kept in VNRKEYS.TXT: press another key for Gun (Esc: keep the "
                  "binding).");
  }
  EXPECT_EQ(dialog.Bindings(), DefaultBindings());
  // The capture started above is still waiting after three refusals, so J is taken without a new
  // StartCapture.
  EXPECT_TRUE(dialog.TakeKey({{Qt::Key_J, false}, 0}));
  EXPECT_EQ(Cell(dialog, kGun, 0), "J");
}

TEST_F(ControlsDialogTest, NoKeyIsTakenWithoutAKeyCell) {
  ControlsDialog dialog(DefaultBindings(), ReadPad);
  // Column 0 is not a binding cell, so StartCapture begins nothing and the key offered afterwards
  // is turned away.
  dialog.Table->setCurrentCell(kGun, 0);
  dialog.StartCapture();
  EXPECT_FALSE(dialog.Capturing());
  EXPECT_FALSE(dialog.TakeKey({{Qt::Key_J, false}, 0}));
  EXPECT_EQ(dialog.Bindings(), DefaultBindings());
}

}  // namespace
}  // namespace vnr5
