// Dialog tests answer the program's modal dialogs from a script, in order, and collect every
// message box text. Each test runs in a fresh current folder with a fresh championship table
// cost-reduced passwords and the game state reset.
#pragma once

#include <gtest/gtest.h>

#include <QDialog>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "records/championship_table.h"
#include "records/password.h"
#include "shell/settings.h"
#include "support/current_folder.h"
#include "support/temp_folder.h"
#include "ui/dialog_hooks.h"
#include "world/game_state.h"

namespace vnr5::testing {

using Answer = std::function<int(QDialog&)>;

// Fills the dialog's fields, then closes it with "OK" or "Cancel".
template <typename Dialog>
Answer Fill(std::function<void(Dialog&)> fill, int result = QDialog::Accepted) {
  return [fill, result](QDialog& shown) {
    auto* dialog = dynamic_cast<Dialog*>(&shown);
    EXPECT_NE(dialog, nullptr) << "unexpected dialog " << shown.windowTitle().toStdString();
    if (!dialog) return static_cast<int>(QDialog::Rejected);
    fill(*dialog);
    return result;
  };
}

inline Answer Ok() {
  return [](QDialog&) { return static_cast<int>(QDialog::Accepted); };
}
inline Answer Cancel() {
  return [](QDialog&) { return static_cast<int>(QDialog::Rejected); };
}

class DialogTest : public ::testing::Test {
 protected:
  DialogTest() : current_(folder_.File("")) {
    Passwords.Cost = {1, 8192};
    ResetGameState();
    ResetSettings();
    ResetChampionship();
    Dialogs.RunModal = [this](QDialog& dialog) {
      Captions.push_back(dialog.windowTitle().toStdString());
      if (Script.empty()) {
        ADD_FAILURE() << "no answer for " << Captions.back();
        return static_cast<int>(QDialog::Rejected);
      }
      Answer answer = Script.front();
      Script.pop_front();
      return answer(dialog);
    };
    Dialogs.ShowMessage = [this](const std::string& text) { Messages.push_back(text); };
  }
  ~DialogTest() override {
    EXPECT_TRUE(Script.empty()) << Script.size() << " dialogs expected but not shown";
    ResetDialogHooks();
    ResetChampionship();
    ResetPasswords();
    ResetGameState();
    ResetSettings();
  }

  std::deque<Answer> Script;
  std::vector<std::string> Captions;
  std::vector<std::string> Messages;

 private:
  TempFolder folder_;
  CurrentFolder current_;
};

}  // namespace vnr5::testing
