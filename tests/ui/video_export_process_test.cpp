/*
 * Checks how progress lines are read, how a capture's video is named, and how whole runs of the
 * real tool end. In a run, Start() launches the tool, and the fixture's handlers store each
 * progress report and the final error while RunUntil() turns the event loop, without which neither
 * would arrive. The tests then compare the error text and look at whether the video and its part
 * file exist.
 */
#include "ui/video_export_process.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <filesystem>
#include <functional>

#include "support/current_folder.h"
#include "support/tool_run.h"

namespace vnr5 {
namespace {

using testing::CurrentFolder;
using testing::TempFolder;

TEST(ProgressLine, OnlyTheToolsProgressLinesGiveFramesDoneOfTheTotal) {
  struct Case {
    const char* line;
    std::optional<ExportProgress> read;
  };
  // A line counts only with a tool name in front, unsigned numbers, a total of at least 1 and no
  // more frames done than the total: 30/30 is read, while 3/2 and 1/0 are not. The word "frames"
  // must end there, so "framesx" fails, but a trailing carriage return is accepted. Nine thousand
  // million needs more than 32 bits and is read; twenty nines exceed 64 bits and are refused.
  const Case cases[] = {
      {"vnr5tool replay: 120/1440 frames, 0:03 elapsed, 0:33 left", ExportProgress{120, 1440}},
      {"vnr5tool render: 30/30 frames, 0:01 elapsed, 0:00 left", ExportProgress{30, 30}},
      {"vnr5tool replay: 0/1 frames, 0:00 elapsed, 0:00 left\r", ExportProgress{0, 1}},
      {"vnr5tool replay: 9000000000/9000000001 frames", ExportProgress{9000000000, 9000000001}},
      {"", std::nullopt},
      {"garbage", std::nullopt},
      {"vnr5tool replay: \"x.avi\" is neither .mp4 nor .webm", std::nullopt},
      {"QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-root'", std::nullopt},
      {": 1/2 frames, 0:00 elapsed", std::nullopt},
      {"vnr5tool replay: 3/2 frames, 0:00 elapsed", std::nullopt},
      {"vnr5tool replay: 1/0 frames, 0:00 elapsed", std::nullopt},
      {"vnr5tool replay: -1/10 frames, 0:00 elapsed", std::nullopt},
      {"vnr5tool replay: +1/10 frames, 0:00 elapsed", std::nullopt},
      {"vnr5tool replay: 1/10 framesx", std::nullopt},
      {"vnr5tool replay: 1/ 10 frames", std::nullopt},
      {"vnr5tool replay: 1/10 seconds, 0:00 elapsed", std::nullopt},
      {"vnr5tool replay: 99999999999999999999/99999999999999999999 frames", std::nullopt},
      {"[#####.........] 5/30 frames, 0:00 elapsed, 0:01 left ", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseProgressLine(c.line), c.read) << c.line;
  }
}

TEST(CaptureVideoName, TheReplaysNameAsAnMp4InTheFolder) {
  // Only the file name is taken from the second path; its folder is replaced by the first argument
  // and ".replay" by ".mp4".
  EXPECT_EQ(CaptureVideoName("/saves/m", "/saves/replays/20261218-081502-battle-7.replay"),
            "/saves/m/20261218-081502-battle-7.mp4");
  EXPECT_EQ(CaptureVideoName("m", "other"), "m/other.mp4");
}

// The real tool rendering battle 7 inside a copy of the game's data.
class VideoExportRun : public ::testing::Test {
 protected:
  VideoExportRun() : here_(folder_.File("")) {
    testing::CopyGameData(folder_);
    QObject::connect(&process_, &VideoExportProcess::Progressed, [this](qint64 done, qint64 total) {
      progress_.push_back({done, total});
    });
    QObject::connect(&process_, &VideoExportProcess::Ended, [this](const QString& error) {
      ended_ = true;
      error_ = error.toStdString();
    });
  }

  // The path is given twice: to the tool as an argument, and to Start() itself. The result is that
  // of Start(), false while another run is going on.
  bool Render(int frames, const std::string& out) {
    return process_.Start(VNR5TOOL_PATH,
                          {"render", "--game", "7", "--show", "--frames", QString::number(frames),
                           "--video", QString::fromStdString(out)},
                          out);
  }

  // Runs the event loop until `until` holds or the time is up; whether it holds.
  static bool RunUntil(const std::function<bool()>& until, int64_t ms = 60000) {
    QElapsedTimer waited;
    waited.start();
    QEventLoop loop;
    while (!until() && waited.elapsed() < ms) loop.processEvents(QEventLoop::AllEvents, 20);
    // Asked once more after the loop, so a condition that came true in the last round before the
    // timeout still counts.
    return until();
  }

  // The part file must be gone in either case; `video` only says whether the finished file should
  // be there.
  bool Leaves(const std::string& out, bool video) {
    return std::filesystem::exists(out) == video && !std::filesystem::exists(out + ".part");
  }

  // The order matters: here_ is built from folder_, so folder_ must be declared first. Destruction
  // runs backwards, so the process goes before the folder it worked in.
  TempFolder folder_;
  CurrentFolder here_;
  VideoExportProcess process_;
  std::vector<ExportProgress> progress_;
  bool ended_ = false;
  std::string error_;
};

TEST_F(VideoExportRun, AFinishedRunLeavesTheVideoAndCountsItsFrames) {
  const std::string out = folder_.File("battle.mp4");
  ASSERT_TRUE(Render(30, out));
  // The refused second start must not disturb the first run, which still has to finish without an
  // error below.
  EXPECT_FALSE(Render(30, out)) << "a second run at once";
  ASSERT_TRUE(RunUntil([this] { return ended_; }));
  EXPECT_EQ(error_, "");
  EXPECT_FALSE(process_.Running());
  EXPECT_TRUE(Leaves(out, true));
  EXPECT_GT(std::filesystem::file_size(out), 0u);
  ASSERT_FALSE(progress_.empty());
  EXPECT_EQ(progress_.back(), (ExportProgress{30, 30}));
  // The count of finished frames must rise with every report, with none repeated or going back.
  for (std::size_t i = 1; i < progress_.size(); ++i) {
    EXPECT_LT(progress_[i - 1].Done, progress_[i].Done);
  }
}

TEST_F(VideoExportRun, ACancelledRunLeavesNoFile) {
  const std::string out = folder_.File("battle.mp4");
  // A hundred times the frames of the finished run, to leave time to cancel while it is still
  // working.
  ASSERT_TRUE(Render(3000, out));
  // Cancelled while the tool writes its part file.
  ASSERT_TRUE(RunUntil([&out] { return std::filesystem::exists(out + ".part"); }));
  process_.Cancel();
  // Checked without turning the event loop: when Cancel() returns, the run is over and its part
  // file removed.
  EXPECT_FALSE(process_.Running());
  EXPECT_TRUE(Leaves(out, false));
  // No end is told for a cancelled run, not even later.
  RunUntil([] { return false; }, 300);
  // The condition given above never holds, so events were processed for the full 300 ms and a late
  // report would have shown here.
  EXPECT_FALSE(ended_);
}

TEST_F(VideoExportRun, AFailedRunTellsTheToolsReasonAndLeavesNoFile) {
  const std::string out = folder_.File("battle.avi");
  ASSERT_TRUE(Render(30, out));
  ASSERT_TRUE(RunUntil([this] { return ended_; }));
  EXPECT_NE(error_.find("\"" + out + "\" is neither .mp4 nor .webm"), std::string::npos) << error_;
  // The tool's own name in front of its message is cut off before the reason is passed on.
  EXPECT_FALSE(error_.starts_with("vnr5tool")) << error_;
  EXPECT_TRUE(Leaves(out, false));
}

TEST_F(VideoExportRun, AVideoThereBeforeAFailedRunIsKept) {
  // The output path already holds a file. A failed run must leave its content untouched, so
  // success is needed before anything replaces it.
  const std::string out = folder_.WriteText("battle.mp4", "an older video");
  // No frame to make a video of.
  ASSERT_TRUE(Render(0, out));
  ASSERT_TRUE(RunUntil([this] { return ended_; }));
  EXPECT_NE(error_, "");
  EXPECT_EQ(testing::ReadAll(out), "an older video");
}

TEST_F(VideoExportRun, AToolThatCannotStartIsTold) {
  const std::string out = folder_.File("battle.mp4");
  // Start() returns true even though the program does not exist; the failure is reported later
  // through Ended, so a caller must not take true as proof that the tool runs.
  ASSERT_TRUE(process_.Start(QString::fromStdString(folder_.File("no-such-tool")), {}, out));
  ASSERT_TRUE(RunUntil([this] { return ended_; }));
  EXPECT_NE(error_.find("no-such-tool\" cannot be started"), std::string::npos) << error_;
  EXPECT_TRUE(Leaves(out, false));
}

}  // namespace
}  // namespace vnr5
