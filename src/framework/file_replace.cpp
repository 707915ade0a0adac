// Temporary file, flush to disk, rename over the old file.
#include "framework/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace vnr5 {

namespace {

bool WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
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

}  // namespace

bool ReplaceFileContent(const std::string& fileName, std::string_view bytes) {
  const std::filesystem::path target(fileName);
  std::filesystem::path folder = target.parent_path();
  if (folder.empty()) folder = ".";
  // A hidden name beside the target, so the rename never crosses file systems.
  std::string name = folder.string();
  name += "/.";
  name += target.filename().string();
  name += ".XXXXXX";
  const int descriptor = ::mkstemp(name.data());
  if (descriptor < 0) return false;
  bool written = WriteAll(descriptor, bytes) && ::fsync(descriptor) == 0;
  // The new file keeps the old one's permissions, or gets those of a newly created file rather
  // than mkstemp's private ones.
  struct stat old {};
  mode_t mode = 0;
  if (::stat(fileName.c_str(), &old) == 0) {
    mode = old.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  written = ::fchmod(descriptor, mode) == 0 && written;
  written = ::close(descriptor) == 0 && written;
  if (!written || std::rename(name.c_str(), fileName.c_str()) != 0) {
    ::unlink(name.c_str());
    return false;
  }
  SyncFolder(folder);
  return true;
}

}  // namespace vnr5
