/*
 * Runs the video tool as a child process and turns what it writes to standard error into progress
 * signals and a final result. Start resets the state of the run and launches the process;
 * QProcess's signals then lead to ReadErrors, ProcessEnded or StartFailed. A run ends either in
 * Close, which emits Ended, or in Cancel, which does not. Both clear running_, so an end or start
 * failure reported afterwards is ignored.
 */
#include "ui/video_export_process.h"

#include <QCoreApplication>
#include <QDir>
#include <charconv>
#include <filesystem>

#include "shell/replay_recorder.h"

namespace vnr5 {

namespace {

// How long a killed tool may take to go.
constexpr int kKillWaitMs = 5000;

// A whole number of digits only (no sign) at the start of `text`, taken off it.
std::optional<int64_t> TakeNumber(std::string_view& text) {
  // from_chars would accept a minus sign, hence the test of the first character. A number too
  // large for 64 bits gives nothing and leaves `text` as it was.
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc()) return std::nullopt;
  text.remove_prefix(static_cast<std::size_t>(end - text.data()));
  return value;
}

// The tool's error lines start with "vnr5tool COMMAND: "; the player is told what follows.
std::string WithoutToolName(const std::string& line) {
  // "vnr5tool replay: no such file" becomes "no such file"; a line without that start or without
  // ": " is kept whole.
  const std::size_t colon = line.find(": ");
  if (!line.starts_with("vnr5tool ") || colon == std::string::npos) return line;
  return line.substr(colon + 2);
}

}  // namespace

std::optional<ExportProgress> ParseProgressLine(std::string_view line) {
  if (line.ends_with('\r')) line.remove_suffix(1);
  const std::size_t colon = line.find(": ");
  if (colon == 0 || colon == std::string_view::npos) return std::nullopt;
  // For "vnr5tool replay: 120/1440 frames, 0:03 elapsed" this is "120/1440 frames, ...". Taking
  // 120, the slash, 1440 and the 7 characters of " frames" leaves ", 0:03 elapsed", which passes
  // as it starts with a comma.
  std::string_view rest = line.substr(colon + 2);
  const std::optional<int64_t> done = TakeNumber(rest);
  if (!done || !rest.starts_with('/')) return std::nullopt;
  rest.remove_prefix(1);
  const std::optional<int64_t> total = TakeNumber(rest);
  if (!total || !rest.starts_with(" frames")) return std::nullopt;
  rest.remove_prefix(7);
  if (!rest.empty() && !rest.starts_with(',')) return std::nullopt;
  // Refuses "0/0" and "1500/1440", so receivers get a positive total and a count within it.
  if (*total <= 0 || *done > *total) return std::nullopt;
  return ExportProgress{*done, *total};
}

QString ToolBesideProgram() {
  return QCoreApplication::applicationDirPath() + "/vnr5tool";
}

QStringList ReplayVideoArguments(const std::string& replay, const std::string& out) {
  return {"replay", QString::fromStdString(replay), "--video", QString::fromStdString(out)};
}

std::string CaptureVideoName(const std::string& folder, const std::string& replay) {
  std::string name = std::filesystem::path(replay).filename().string();
  // sizeof counts the terminating zero, so 1 is added back: "a.replay" has 8 characters, and 8 - 8
  // + 1 leaves "a".
  if (name.ends_with(kReplayExtension)) name.resize(name.size() - sizeof kReplayExtension + 1);
  std::string path = folder;
  path += '/';
  path += name;
  path += ".mp4";
  return path;
}

VideoExportProcess::VideoExportProcess(QObject* parent) : QObject(parent) {
  connect(&process_, &QProcess::readyReadStandardError, this, [this] { ReadErrors(false); });
  connect(&process_, &QProcess::finished, this, &VideoExportProcess::ProcessEnded);
  connect(&process_, &QProcess::errorOccurred, this, &VideoExportProcess::StartFailed);
}

VideoExportProcess::~VideoExportProcess() {
  Cancel();
}

bool VideoExportProcess::Start(const QString& tool, const QStringList& arguments,
                               const std::string& out) {
  if (running_) return false;
  out_ = out;
  std::error_code error;
  // Must be noted before the tool runs: RemoveLeftovers uses it to spare a video that was already
  // there.
  outExisted_ = std::filesystem::exists(out_, error);
  pending_.clear();
  lastError_.clear();
  // Set before start(), which may report a failure at once; StartFailed would ignore it otherwise.
  running_ = true;
  process_.setProgram(tool);
  process_.setArguments(arguments);
  process_.setWorkingDirectory(QDir::currentPath());
  process_.setStandardOutputFile(QProcess::nullDevice());
  process_.start();
  return true;
}

void VideoExportProcess::Cancel() {
  if (!running_) return;
  // Cleared before the kill, because waitForFinished can deliver the finished signal and
  // ProcessEnded must then do nothing.
  running_ = false;
  if (process_.state() != QProcess::NotRunning) {
    process_.kill();
    // Waiting lets the tool let go of its files before they are removed.
    process_.waitForFinished(kKillWaitMs);
  }
  RemoveLeftovers();
}

// Output arrives in arbitrary pieces, so only whole lines are handled: "a\nb" handles "a" and
// keeps "b" for the next call. With `all`, a newline is added to complete the last piece, and the
// one nested call handles it.
void VideoExportProcess::ReadErrors(bool all) {
  pending_ += process_.readAllStandardError().toStdString();
  std::size_t from = 0;
  for (std::size_t end; (end = pending_.find('\n', from)) != std::string::npos; from = end + 1) {
    const std::string line = pending_.substr(from, end - from);
    if (const auto progress = ParseProgressLine(line)) {
      emit Progressed(progress->Done, progress->Total);
    } else if (line.find_first_not_of(" \t\r") != std::string::npos) {
      lastError_ = line;
    }
  }
  pending_.erase(0, from);
  if (all && !pending_.empty()) {
    pending_ += '\n';
    ReadErrors(false);
  }
}

void VideoExportProcess::ProcessEnded(int exitCode, QProcess::ExitStatus status) {
  if (!running_) return;
  // The reason may be in output not yet read or in a last line without a newline, so it is read
  // before the result is judged.
  ReadErrors(true);
  std::error_code error;
  if (status == QProcess::NormalExit && exitCode == 0 && std::filesystem::exists(out_, error)) {
    Close({});
    return;
  }
  RemoveLeftovers();
  std::string reason = WithoutToolName(lastError_);
  if (status != QProcess::NormalExit) {
    reason = "vnr5tool stopped unexpectedly";
    if (!lastError_.empty()) reason += " after \"" + lastError_ + "\"";
  } else if (reason.empty()) {
    reason = "vnr5tool ended with exit status " + std::to_string(exitCode);
  }
  Close(QString::fromStdString(reason));
}

void VideoExportProcess::StartFailed(QProcess::ProcessError error) {
  // Other errors, such as a crash after the start, also arrive as finished and are handled in
  // ProcessEnded.
  if (!running_ || error != QProcess::FailedToStart) return;
  std::string reason = "\"";
  reason += process_.program().toStdString();
  reason += "\" cannot be started: ";
  reason += process_.errorString().toStdString();
  Close(QString::fromStdString(reason));
}

void VideoExportProcess::RemoveLeftovers() {
  std::error_code error;
  std::filesystem::remove(out_ + kPartExtension, error);
  if (!outExisted_) std::filesystem::remove(out_, error);
}

void VideoExportProcess::Close(const QString& error) {
  // Cleared before the signal, so a receiver of Ended already sees Running() as false and may
  // start another run.
  running_ = false;
  emit Ended(error);
}

}  // namespace vnr5
