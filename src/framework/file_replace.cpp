// Temporary file, flush to disk, rename over the old file. The temporary file is made unnamed
// (O_TMPFILE) and given its name ".<file>.XXXXXX" only when complete, just before the rename;
// where the file system cannot, it is named from the start (mkstemp).
#include "framework/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>

namespace vnr5 {

FileReplaceState FileReplace;

void ResetFileReplace() {
  FileReplace = FileReplaceState();
}

namespace {

namespace fs = std::filesystem;

// Links followed before a name counts as going round, as the system counts them.
constexpr int kMostLinks = 40;
constexpr char kTemporaryTail[] = "XXXXXX";
constexpr std::size_t kTemporaryTailLength = sizeof(kTemporaryTail) - 1;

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
void SyncFolder(const fs::path& folder) {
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

// The file a name stands for: the name itself, or where its links lead (the last one may name a
// file still to be made).
fs::path SavedFile(const fs::path& name, std::error_code& error) {
  fs::path file = name;
  for (int hop = 0; hop < kMostLinks; ++hop) {
    struct stat entry {};
    if (::lstat(file.c_str(), &entry) != 0 || !S_ISLNK(entry.st_mode)) return file;
    const fs::path target = fs::read_symlink(file, error);
    if (error) return file;
    file = target.is_absolute() ? target : file.parent_path() / target;
  }
  error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
  return file;
}

fs::path FolderOf(const fs::path& file) {
  return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

// ".<file>." and what completes a temporary name.
std::string TemporaryStem(const fs::path& file) {
  std::string stem = ".";
  stem += file.filename().string();
  stem += '.';
  return stem;
}

// A name for the finished unnamed file: a free ".<file>.XXXXXX" beside it.
bool NameTemporary(int descriptor, const fs::path& file, std::string& name) {
  static constexpr char kLetters[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device random;
  std::uniform_int_distribution<std::size_t> letter(0, sizeof(kLetters) - 2);
  const std::string self = "/proc/self/fd/" + std::to_string(descriptor);
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = (FolderOf(file) / TemporaryStem(file)).string();
    for (std::size_t i = 0; i < kTemporaryTailLength; ++i) name += kLetters[letter(random)];
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      return true;
    }
    if (errno != EEXIST) break;
  }
  name.clear();
  return false;
}

// An unnamed temporary file in the folder, or a named one where the file system has none (or
// there is no /proc to name it through later); the name is empty while there is none.
int OpenTemporary(const fs::path& file, std::string& name) {
  name.clear();
  if (!FileReplace.NamedTemporaries && ::access("/proc/self/fd", X_OK) == 0) {
    const int unnamed = ::open(FolderOf(file).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (unnamed >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)) {
      return unnamed;
    }
  }
  name = (FolderOf(file) / (TemporaryStem(file) + kTemporaryTail)).string();
  const int named = ::mkstemp(name.data());
  if (named < 0) name.clear();
  return named;
}

}  // namespace

bool ReplaceFileContent(const std::string& fileName, std::string_view bytes, std::error_code* why) {
  std::error_code error;
  std::string name;
  const auto failed = [&] {
    if (!error) error = LastError();
    if (!name.empty()) ::unlink(name.c_str());
    if (why) *why = error;
    return false;
  };
  const fs::path file = SavedFile(fileName, error);
  if (error) return failed();
  const int descriptor = OpenTemporary(file, name);
  if (descriptor < 0) return failed();
  // The first failure is the one told; later steps only clean up.
  if (!WriteAll(descriptor, bytes) || ::fsync(descriptor) != 0 ||
      ::fchmod(descriptor, NewFileMode(file.string())) != 0 ||
      (name.empty() && !NameTemporary(descriptor, file, name))) {
    error = LastError();
  }
  if (::close(descriptor) != 0 && !error) error = LastError();
  if (!error && std::rename(name.c_str(), file.c_str()) != 0) error = LastError();
  if (error) return failed();
  SyncFolder(FolderOf(file));
  return true;
}

void RemoveStaleTemporaries(const std::string& fileName) {
  std::error_code error;
  const fs::path file = SavedFile(fileName, error);
  if (error) return;
  const std::string stem = TemporaryStem(file);
  for (fs::directory_iterator entry(FolderOf(file), error); !error && entry != fs::end(entry);
       entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    if (name.size() == stem.size() + kTemporaryTailLength && name.starts_with(stem)) {
      std::error_code ignored;
      fs::remove(entry->path(), ignored);
    }
  }
}

std::string CannotWriteText(const std::string& fileName, const std::error_code& why) {
  return "cannot write " + fileName + ": " + why.message();
}

}  // namespace vnr5
