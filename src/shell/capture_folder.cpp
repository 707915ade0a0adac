// Making the capture folder at start-up.
#include "shell/capture_folder.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "framework/game_folders.h"
#include "framework/message_box.h"
#include "shell/game_flow.h"

namespace vnr5 {

std::string MakeCaptureFolder(const std::string& folder) {
  std::error_code error;
  std::filesystem::create_directory(folder, error);
  // A file of that name in the way gives "File exists".
  if (error) return error.message();
  // A folder that exists may still refuse new files (a read-only folder or file system).
  if (::access(folder.c_str(), W_OK | X_OK) != 0) return std::strerror(errno);
  return "";
}

void PrepareCaptureFolder(const GameSettings& settings) {
  if (!settings.AudioCapture && !settings.VideoCapture) return;
  const std::string folder = SavesFile(kCaptureFolder);
  const std::string why = MakeCaptureFolder(folder);
  if (why.empty()) return;
  ShowMessage("Nothing is captured: the folder \"" + folder +
              "\" for the frame pictures and the sound track cannot be used (" + why + ").");
}

}  // namespace vnr5
