// Every dialog and message box belongs to the window it is opened over, modal to it, so that a
// window manager keeps it on top and gives it the keyboard; message boxes and the error form take
// the game's hooks away, so that their keys (Enter above all) never reach the game behind them.
#include "ui/dialog_hooks.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <optional>

#include "framework/errors.h"
#include "shell/shell_host.h"
#include "ui/dialog_script.h"
#include "ui/error_dialog.h"
#include "ui/small_dialogs.h"

namespace vnr5 {
namespace {

using testing::DialogTest;

class DialogOwnerTest : public DialogTest {
 protected:
  DialogOwnerTest() {
    ResetShell();
    ResetFrameworkErrors();
    Dialogs.MainWindow = &window_;
    // The real message box, answered by the script like every other dialog.
    Dialogs.ShowMessage = nullptr;
    // A dialog that runs past the script would wait for a user: closed, the test fails instead.
    QObject::connect(&stuck_, &QTimer::timeout, [] {
      if (QWidget* shown = QApplication::activeModalWidget()) shown->close();
    });
    stuck_.start(5000);
  }
  ~DialogOwnerTest() override {
    ResetFrameworkErrors();
    ResetShell();
  }

  // Answers the next dialog with "Cancel", checking whom it belongs to and whether the game's
  // hooks are away while it is open.
  void ExpectDialog(QWidget* owner, bool holdsKeys, const char* what) {
    Script.push_back([owner, holdsKeys, what](QDialog& dialog) {
      EXPECT_EQ(dialog.parentWidget(), owner) << what;
      EXPECT_TRUE(dialog.isWindow()) << what;
      EXPECT_EQ(dialog.windowModality(), Qt::WindowModal) << what;
      EXPECT_EQ(Shell.IdleHooksInstalled, !holdsKeys) << what;
      return static_cast<int>(QDialog::Rejected);
    });
  }

  QWidget window_;
  QTimer stuck_;
};

TEST_F(DialogOwnerTest, DialogsBelongToTheMainWindow) {
  struct Case {
    const char* what;
    std::function<void()> open;
    // Message boxes and the error form hold the keys themselves; the frame-rate prompt leaves
    // the hooks as they are, and the player and game lists take them away before they open.
    bool holdsKeys;
  };
  const Case cases[] = {
      {"message box", [] { ShowMessage("Read beyond end of file"); }, true},
      {"error form",
       [] {
         ErrorFormInstaller form;
         AddErrorText("W4 Hard stack over");
         ReportErrors();
       },
       true},
      {"confirmation", [] { ConfirmWarning("Delete Vega?"); }, false},
      {"value prompt",
       [] {
         std::string value = "24";
         AskValue("Enter value", "Frames/Sec (10-100):", value);
       },
       false},
  };
  for (const auto& c : cases) {
    ExpectDialog(&window_, c.holdsKeys, c.what);
    c.open();
    EXPECT_TRUE(Shell.IdleHooksInstalled) << c.what;
  }
  EXPECT_EQ(Captions.size(), std::size(cases));
}

TEST_F(DialogOwnerTest, ADialogOpenedOverAnotherBelongsToThatOne) {
  QDialog open(&window_);
  open.setWindowModality(Qt::WindowModal);
  open.show();
  ASSERT_EQ(QApplication::activeModalWidget(), &open);
  ExpectDialog(&open, true, "message box over a dialog");
  ShowMessage("The password is not the same");
  open.hide();
}

TEST_F(DialogOwnerTest, HooksRemovedBeforeStayRemoved) {
  Shell.IdleHooksInstalled = false;
  ExpectDialog(&window_, true, "message box over the Player List");
  ShowMessage("Vega is Active");
  EXPECT_FALSE(Shell.IdleHooksInstalled);
}

}  // namespace
}  // namespace vnr5
