// A video made by vnr5tool in a process of its own (the game's state holds one battle, the one in
// the window): the tool's progress lines read into frames done of the total, its last error line
// kept as the reason of a failure, and a cancel that leaves no partial file.
#pragma once

#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vnr5 {

struct ExportProgress {
  int64_t Done = 0;
  int64_t Total = 0;
  bool operator==(const ExportProgress&) const = default;
};

// A progress line of vnr5tool when its standard error is no terminal,
// "vnr5tool replay: 120/1440 frames, 0:03 elapsed, 0:33 left"; nothing for any other line.
std::optional<ExportProgress> ParseProgressLine(std::string_view line);

// The tool beside the running program (build/bin, or the installed bin folder).
QString ToolBesideProgram();
// vnr5tool's arguments that export the replay file as the video `out`.
QStringList ReplayVideoArguments(const std::string& replay, const std::string& out);
// The capture video of a replay: "<folder>/<replay's name without .replay>.mp4".
std::string CaptureVideoName(const std::string& folder, const std::string& replay);

class VideoExportProcess : public QObject {
  Q_OBJECT
 public:
  explicit VideoExportProcess(QObject* parent = nullptr);
  // A run still going is cancelled.
  ~VideoExportProcess() override;

  // Runs `tool arguments` in the current folder, the video being written to `out` (the tool
  // writes "<out>.part" and renames it at the end). Ends with Ended, also when the tool cannot be
  // started. One run at a time: false while one is going.
  bool Start(const QString& tool, const QStringList& arguments, const std::string& out);
  // Kills the tool and removes "<out>.part", and `out` when it was not there before the run.
  // Ended is not emitted for a cancelled run.
  void Cancel();
  bool Running() const { return running_; }
  const std::string& Out() const { return out_; }

 signals:
  void Progressed(qint64 done, qint64 total);
  // `error` is empty on success, else the tool's reason (its last line that is no progress).
  void Ended(const QString& error);

 private:
  void ReadErrors(bool all);
  void ProcessEnded(int exitCode, QProcess::ExitStatus status);
  void StartFailed(QProcess::ProcessError error);
  // The run ended without its video: what it left removed.
  void RemoveLeftovers();
  void Close(const QString& error);

  QProcess process_;
  std::string out_;
  bool outExisted_ = false;
  bool running_ = false;
  std::string pending_;
  std::string lastError_;
};

}  // namespace vnr5
