/*
 * Clicks Export in the Replays dialog and checks which files are left and what the user is told.
 * The fixture puts a shell script in place of the replay command and a callback in place of the
 * file chooser. A test sets Choice and queues a Progress() answer, then clicks; the answer keeps
 * the event loop turning while the tool runs as a separate process. Afterwards the test reads the
 * files, Messages, Captions and the collected Labels.
 */
#include "ui/replays_dialog.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QProgressDialog>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "ui/dialog_script.h"

namespace vnr5 {
namespace {

using testing::Answer;
using testing::DialogTest;

constexpr char kReplayName[] = "20261218-081502-battle-7";

// Runs the event loop until `until` holds or a minute has passed.
void RunUntil(const std::function<bool()>& until) {
  // The end of the export is noticed through the event loop, so waiting must keep processing
  // events. Nothing is returned on a timeout; callers check the state themselves.
  QElapsedTimer waited;
  waited.start();
  QEventLoop loop;
  while (!until() && waited.elapsed() < 60000) loop.processEvents(QEventLoop::AllEvents, 20);
}

// The Replays dialog over one replay, in a copy of the game's data, its videos made by a stand-in
// for the replay command: it checks the arguments it is given and renders 30 frames of battle 7
// as the video they name.
class ReplaysExport : public DialogTest {
 protected:
  ReplaysExport() {
    // Files are copied under their bare names and so land in the current folder; subfolders are
    // left out.
    for (const auto& entry : std::filesystem::directory_iterator(VNR5_DATA_DIR)) {
      if (entry.is_regular_file())
        std::filesystem::copy_file(entry.path(), entry.path().filename());
    }
    here_ = std::filesystem::current_path().string();
    replay_ = here_ + "/" + kReplayName + ".replay";
    // The content is no real replay: the script only tests that the file exists.
    std::ofstream(replay_) << "a replay";
    const std::string tool = here_ + "/replay-tool.sh";
    // Wrong arguments end the script with code 9, which would show as a failed export. With exec
    // the renderer replaces the shell in the same process, so stopping the started process stops
    // the rendering itself. The stream is a temporary, so the file is closed before it is run.
    std::ofstream(tool)
        << "#!/bin/sh\n"
           "[ \"$1\" = replay ] && [ -f \"$2\" ] && [ \"$3\" = --video ] || exit 9\n"
           "exec '" VNR5TOOL_PATH "' render --game 7 --show --frames 30 --video \"$4\"\n";
    // A newly written file is not executable, and the dialog starts the script as a program.
    chmod(tool.c_str(), 0755);
    ReplayListing listing;
    listing.File = replay_;
    dialog_ = std::make_unique<ReplaysDialog>(std::vector<ReplayListing>{listing});
    dialog_->Tool = QString::fromStdString(tool);
    // Choice is read when the button is clicked, so each test can set it after the fixture is
    // built.
    dialog_->ChooseVideoFile = [this](const QString& suggested) {
      Suggested.push_back(suggested.toStdString());
      return QString::fromStdString(Choice);
    };
  }

  // Answers the progress dialog: waits for the end of the export, or clicks Cancel once the
  // video's part file is there.
  Answer Progress(bool cancel) {
    return [this, cancel](QDialog& shown) {
      auto* progress = dynamic_cast<QProgressDialog*>(&shown);
      EXPECT_NE(progress, nullptr) << shown.windowTitle().toStdString();
      if (!progress) return static_cast<int>(QDialog::Rejected);
      const std::string part = Choice + ".part";
      // When cancelling, the wait also stops if the export ends first; the check below then
      // reports that case instead of waiting out the minute.
      RunUntil([&] { return !dialog_->Export.Running() || (cancel && Exists(part)); });
      if (cancel) {
        EXPECT_TRUE(Exists(part)) << "the export ended before it could be cancelled";
        // The button found in the progress dialog is its Cancel button; clicking it takes the same
        // path as a user's click.
        progress->findChild<QPushButton*>()->click();
        return static_cast<int>(QDialog::Rejected);
      }
      Labels.push_back(progress->labelText().toStdString());
      return progress->result();
    };
  }

  static bool Exists(const std::string& file) { return std::filesystem::exists(file); }

  std::string here_;
  std::string replay_;
  std::unique_ptr<ReplaysDialog> dialog_;
  std::string Choice;
  std::vector<std::string> Suggested;
  std::vector<std::string> Labels;
};

TEST_F(ReplaysExport, TheVideoIsMadeUnderTheProgressDialog) {
  // Named without its kind: an MP4.
  Choice = here_ + "/battle";
  Script.push_back(Progress(false));
  dialog_->ExportButton->click();
  ASSERT_EQ(Suggested.size(), 1u);
  // The suggestion keeps the replay's name and changes ".replay" to ".mp4".
  EXPECT_TRUE(Suggested.front().ends_with(std::string("/") + kReplayName + ".mp4"))
      << Suggested.front();
  EXPECT_EQ(Captions, (std::vector<std::string>{"Export video"}));
  EXPECT_EQ(Labels, (std::vector<std::string>{"Exporting \"battle.mp4\"\n30 of 30 frames"}));
  EXPECT_TRUE(Messages.empty());
  EXPECT_GT(std::filesystem::file_size(here_ + "/battle.mp4"), 0u);
  EXPECT_FALSE(Exists(here_ + "/battle.mp4.part"));
  EXPECT_TRUE(dialog_->Chosen.empty()) << "an export plays nothing";
}

TEST_F(ReplaysExport, AFailedOrCancelledExportLeavesNoFile) {
  struct Case {
    const char* file;
    bool cancel;
    // What the message says; empty: no message.
    std::string told;
  };
  // The first case fails inside the tool, which refuses the file type; the second is cancelled
  // while its part file exists.
  const Case cases[] = {
      {"battle.avi", false, "battle.avi\" is neither .mp4 nor .webm"},
      {"battle.webm", true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    Messages.clear();
    Choice = here_ + "/" + c.file;
    Script.push_back(Progress(c.cancel));
    dialog_->ExportButton->click();
    EXPECT_FALSE(dialog_->Export.Running());
    EXPECT_FALSE(Exists(Choice));
    EXPECT_FALSE(Exists(Choice + ".part"));
    if (c.told.empty()) {
      EXPECT_TRUE(Messages.empty());
      // A cancelled export must stay silent, so there is no message to examine.
      continue;
    }
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_TRUE(Messages.front().starts_with("The video \"" + Choice + "\" is not made: "))
        << Messages.front();
    EXPECT_NE(Messages.front().find(c.told), std::string::npos) << Messages.front();
  }
}

TEST_F(ReplaysExport, NoFileChosenExportsNothing) {
  Choice = "";
  dialog_->ExportButton->click();
  // The chooser was asked once, but no progress dialog followed, as the empty Captions shows.
  EXPECT_EQ(Suggested.size(), 1u);
  EXPECT_TRUE(Captions.empty());
  EXPECT_FALSE(dialog_->Export.Running());
}

}  // namespace
}  // namespace vnr5
