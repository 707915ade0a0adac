// Temporary file, flush to disk, rename over the old file.
#include "framework/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace vnr5 {

FileReplaceState FileReplace;

void ResetFileReplace() {
  FileReplace = FileReplaceState();
}

namespace {

// The reason of the last failed system call; a write that wrote nothing without saying why is a
// full disk.
std::error_code LastError() {
  return std::error_code(errno != 0 ? errno : ENOSPC, std::generic_category());
}

bool WriteAll(int descriptor, std::string_view bytes) {
  if (FileReplace.InjectedWriteError != 0) {
    errno = FileReplace.InjectedWriteError;
    return false;
  }
  while (!bytes.empty()) {
    errno = 0;
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Makes the rename itself durable; a folder that cannot be opened or synced does not undo a
// replacement that has already happened.
void SyncFolder(const std::filesystem::path& folder) {
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (descriptor < 0) return;
  ::fsync(descriptor);
  ::close(descriptor);
}

// The old file's permissions, or those of a newly created file rather than mkstemp's private ones.
mode_t NewFileMode(const std::string& fileName) {
  struct stat old {};
  if (::stat(fileName.c_str(), &old) == 0) return old.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

bool ReplaceFileContent(const std::string& fileName, std::string_view bytes, std::error_code* why) {
  std::error_code error;
  const auto failed = [&] {
    if (!error) error = LastError();
    if (why) *why = error;
    return false;
  };
  const std::filesystem::path target(fileName);
  std::filesystem::path folder = target.parent_path();
  if (folder.empty()) folder = ".";
  // A hidden name beside the target, so the rename never crosses file systems.
  std::string name = folder.string();
  name += "/.";
  name += target.filename().string();
  name += ".XXXXXX";
  const int descriptor = ::mkstemp(name.data());
  if (descriptor < 0) return failed();
  // The first failure is the one told; later steps only clean up.
  if (!WriteAll(descriptor, bytes) || ::fsync(descriptor) != 0 ||
      ::fchmod(descriptor, NewFileMode(fileName)) != 0) {
    error = LastError();
  }
  if (::close(descriptor) != 0 && !error) error = LastError();
  if (!error && std::rename(name.c_str(), fileName.c_str()) != 0) error = LastError();
  if (error) {
    ::unlink(name.c_str());
    return failed();
  }
  SyncFolder(folder);
  return true;
}

std::string CannotWriteText(const std::string& fileName, const std::error_code& why) {
  return "cannot write " + fileName + ": " + why.message();
}

}  // namespace vnr5
