/*
 * Exercises the game list form and its file together. LoadGameList builds the form from the file
 * without showing it, the tests call its click handlers directly, and SaveGameList writes the
 * result back. The form stays in GameForm between calls, and the handlers also change the global
 * Game state, so both are reset around the tests. Prompts opened by a handler take their answers
 * from the script, which must be filled before the handler is called.
 */
#include "ui/game_list_dialog.h"

#include <gtest/gtest.h>

#include "records/game_list.h"
#include "support/read_all.h"
#include "ui/dialog_script.h"
#include "ui/small_dialogs.h"
#include "world/game_state.h"

namespace vnr5 {
namespace {

using testing::DialogTest;
using testing::Fill;
using testing::Ok;

QStringList Lines(const GameListDialog& form) {
  QStringList lines;
  for (int i = 0; i < form.GameLines->count(); ++i)
    lines.push_back(form.GameLines->item(i)->text());
  return lines;
}

class GameFormTest : public DialogTest {
 protected:
  GameFormTest() { ResetGameList(); }
  ~GameFormTest() override {
    ResetGameForm();
    ResetGameList();
  }

  // Answers the Add prompt with the text.
  void Add(GameListDialog& form, const QString& text) {
    // The answer is queued first because AddGameClicked runs the prompt to its end before it
    // returns.
    Script.push_back(
        Fill<PasswordDialog>([text](PasswordDialog& d) { d.Field->Edit->setText(text); }));
    form.AddGameClicked();
  }
  // Selects the row and then calls the handler itself, so no mouse event or visible window is
  // needed.
  static void Click(GameListDialog& form, int row) {
    form.GameLines->setCurrentRow(row);
    form.GameClicked();
  }
};

TEST_F(GameFormTest, LoadedSortedAndSavedInThatOrder) {
  {
    // Binary mode keeps the mixed line ends as written: CR LF, LF alone and CR alone must each end
    // a line, which gives the four entries 9, 100, 10 and 2.
    std::FILE* file = std::fopen(kGameListFileName, "wb");
    std::fputs("9\r\n100\n10\r2\r\n", file);
    std::fclose(file);
  }
  LoadGameList();
  ASSERT_TRUE(GameForm.Form);
  GameListDialog& form = *GameForm.Form;
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(form.windowTitle(), "Game List");
  // The order is that of text, not of numbers: "100" comes before "2" because '1' sorts before
  // '2'.
  EXPECT_EQ(Lines(form), (QStringList{"10", "100", "2", "9"}));
  EXPECT_EQ(form.NumberLabel->text(), "*");
  EXPECT_EQ(form.NumberCaption->text(), "Game Num:");
  EXPECT_EQ(form.ShowChoice->title(), "Show game");
  // Loading a list selects no game and makes no choice, hence -1 here and "*" as the number.
  EXPECT_EQ(form.ShowChoice->ItemIndex(), -1);
  EXPECT_EQ(form.GameLines->palette().color(QPalette::Base), QColor(Qt::black));
  ASSERT_TRUE(SaveGameList());
  EXPECT_EQ(testing::ReadAll(kGameListFileName), "10\r\n100\r\n2\r\n9\r\n");
}

// Another program changes the file while the list is open: the close applies the dialog's own
// additions and deletions to what the file holds then.
TEST_F(GameFormTest, SavingKeepsWhatAnotherProgramAdded) {
  const auto write = [](const char* text) {
    std::FILE* file = std::fopen(kGameListFileName, "wb");
    std::fputs(text, file);
    std::fclose(file);
  };
  write("5\r\n8\r\n");
  LoadGameList();
  GameListDialog& form = *GameForm.Form;
  // The form goes from 5, 8 to 5, 7, 8 and then loses row 2, the 8. Its own changes are therefore
  // "add 7" and "delete 8"; applied to the file's new content 8, 9, 5 they give 5, 7, 9, with the
  // foreign 9 kept.
  Add(form, "7");
  Click(form, 2);
  Script.push_back(Ok());
  form.DeleteGameClicked();
  ASSERT_EQ(Lines(form), (QStringList{"5", "7"}));
  write("8\r\n9\r\n5\r\n");
  ASSERT_TRUE(SaveGameList());
  EXPECT_EQ(testing::ReadAll(kGameListFileName), "5\r\n7\r\n9\r\n");

  // Clearing counts as deleting everything: the file is written again with three games before the
  // save, and still ends up empty.
  Script.push_back(Ok());
  form.ClearListClicked();
  write("5\r\n7\r\n9\r\n");
  ASSERT_TRUE(SaveGameList());
  EXPECT_EQ(testing::ReadAll(kGameListFileName), "");
}

TEST_F(GameFormTest, AddingGoesToTheSortedPlaceOnce) {
  LoadGameList();
  GameListDialog& form = *GameForm.Form;
  Game.GameNumber = 321;
  // The prompt comes prefilled with the current game number, and this answer leaves it alone, so
  // 321 is what gets added.
  Script.push_back(Fill<PasswordDialog>([](PasswordDialog& d) {
    EXPECT_EQ(d.Field->EditLabel->text(), "Add game:");
    EXPECT_EQ(d.Field->Edit->text(), "321");
    EXPECT_EQ(d.Field->Edit->echoMode(), QLineEdit::Normal);
  }));
  form.AddGameClicked();
  EXPECT_EQ(Captions.back(), "Add Game to the List");
  Add(form, "50");
  Add(form, "1000");
  EXPECT_EQ(Lines(form), (QStringList{"1000", "321", "50"}));
  // The line just added becomes the selected one: 1000 went in last and sorts to row 0.
  EXPECT_EQ(SelectedRow(*form.GameLines), 0);
  Add(form, "abc");
  // Duplicates are found without regard to case, so ABC is refused after abc; the message quotes
  // the text as typed, and the count stays at 4.
  Add(form, "ABC");
  EXPECT_EQ(
      Messages,
      (std::vector<std::string>{"Cannot add the game ABC because it is in the list already"}));
  EXPECT_EQ(form.GameLines->count(), 4);
}

TEST_F(GameFormTest, ClickingALineSelectsItsGame) {
  LoadGameList();
  GameListDialog& form = *GameForm.Form;
  Add(form, "77");
  Add(form, "x");
  Click(form, 0);
  EXPECT_EQ(Game.GameNumber, 77);
  EXPECT_EQ(form.NumberLabel->text(), "77");
  EXPECT_EQ(form.ShowChoice->ItemIndex(), kShowSelected);
  // Row 1 is "x", which is not a number, and selecting it gives game number 0.
  Click(form, 1);
  EXPECT_EQ(Game.GameNumber, 0);
}

TEST_F(GameFormTest, DeletingTheSelectedGameFallsBackToRandom) {
  LoadGameList();
  GameListDialog& form = *GameForm.Form;
  Add(form, "15");
  Add(form, "16");
  // Adding leaves the new line selected, so the selection has to be cleared to reach the refusal.
  // That path opens no confirmation; one would fail for lack of an answer.
  form.GameLines->clearSelection();
  form.DeleteGameClicked();
  EXPECT_EQ(Messages, (std::vector<std::string>{"There is not Selected game to delete"}));

  Click(form, 0);
  // A rejected confirmation must leave both lines in place; the same click is then repeated with
  // "OK".
  Script.push_back(Fill<TextDialog>(
      [](TextDialog& d) { EXPECT_EQ(d.Prompt->text(), "Delete Game 15 ?"); }, QDialog::Rejected));
  form.DeleteGameClicked();
  EXPECT_EQ(Captions.back(), "Delete game");
  EXPECT_EQ(form.GameLines->count(), 2);
  Script.push_back(Ok());
  form.DeleteGameClicked();
  EXPECT_EQ(Lines(form), (QStringList{"16"}));
  EXPECT_EQ(form.NumberLabel->text(), "*");
  EXPECT_EQ(SelectedRow(*form.GameLines), -1);
  EXPECT_EQ(Game.GameNumber, 0);
  EXPECT_EQ(form.ShowChoice->ItemIndex(), kShowRandom);
}

TEST_F(GameFormTest, ClearingKeepsTheChoice) {
  LoadGameList();
  GameListDialog& form = *GameForm.Form;
  Add(form, "15");
  Click(form, 0);
  Script.push_back(
      Fill<TextDialog>([](TextDialog& d) { EXPECT_EQ(d.Prompt->text(), "Delete Game List ?"); }));
  form.ClearListClicked();
  EXPECT_EQ(Captions.back(), "Delete game list");
  EXPECT_EQ(form.GameLines->count(), 0);
  EXPECT_EQ(form.NumberLabel->text(), "*");
  // Unlike deleting the selected game, which resets the number to 0 and the choice to random,
  // clearing the list leaves game 15 chosen although its line is gone.
  EXPECT_EQ(Game.GameNumber, 15);
  EXPECT_EQ(form.ShowChoice->ItemIndex(), kShowSelected);
}

TEST_F(GameFormTest, ClosingTakesOverTheChoice) {
  Game.GameNumber = 4;
  // The list was not loaded here, yet the form exists once ShowGameList returns. Nothing was
  // chosen in it, so game 4 stays and the battle counts as random.
  Script.push_back(Fill<GameListDialog>([](GameListDialog& form) { form.OkClicked(); }));
  GameListOutcome outcome = ShowGameList();
  EXPECT_EQ(outcome.ShowGameMode, -1);
  EXPECT_EQ(outcome.GameNumber, 4);
  EXPECT_TRUE(outcome.RandomGame);

  Add(*GameForm.Form, "88");
  Add(*GameForm.Form, "99");
  Script.push_back(Fill<GameListDialog>([](GameListDialog& form) { Click(form, 1); }));
  outcome = ShowGameList();
  EXPECT_EQ(outcome.ShowGameMode, kShowSelected);
  EXPECT_EQ(outcome.GameNumber, 99);
  EXPECT_FALSE(outcome.RandomGame);
  EXPECT_EQ(GameList.ShowGameMode, kShowSelected);
}

TEST_F(GameFormTest, AgainChoosesTheLastNumberedBattle) {
  ResetGameState();
  LoadGameList();
  GameListDialog& form = *GameForm.Form;
  form.ShowAgainButton();
  // Tested with isHidden, because isVisible would be false for every child of a form that is not
  // shown.
  EXPECT_TRUE(form.AgainButton->isHidden());

  Game.LastNumberedBattle = 17;
  Game.GameNumber = 5;
  Game.RandomGame = true;
  // Game 9 is selected first so that a close which read the selected line again would give 9 and
  // not 17.
  Add(form, "9");
  Click(form, 0);
  form.ShowAgainButton();
  EXPECT_FALSE(form.AgainButton->isHidden());
  EXPECT_EQ(form.AgainButton->text(), "Again: battle 17");
  form.AgainButtonClick();
  EXPECT_EQ(Game.GameNumber, 17);
  EXPECT_FALSE(Game.RandomGame);
  EXPECT_EQ(form.NumberLabel->text(), "17");
  EXPECT_EQ(form.ShowChoice->ItemIndex(), kShowSelected);
  // Closing takes the choice over without the line that was selected before.
  form.FormClose();
  EXPECT_EQ(Game.GameNumber, 17);
  EXPECT_FALSE(Game.RandomGame);
  ResetGameState();
}

}  // namespace
}  // namespace vnr5
