// Copies that never overwrite one another, made with the system's calls so that no link is ever
// read or written through: a damaged file that is a link is not copied (what it names may be any
// file of the user's), and a copy's name taken by a link counts as taken by other bytes.
#include "framework/damaged_copy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <span>
#include <string_view>

#include "framework/file_refusals.h"
#include "framework/framework_config.h"

namespace vnr5 {

namespace {

// A descriptor closed when it goes.
class OpenFile {
 public:
  explicit OpenFile(int descriptor) : descriptor_(descriptor) {}
  ~OpenFile() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  int Get() const { return descriptor_; }

 private:
  int descriptor_;
};

std::error_code LastError() {
  return {errno, std::generic_category()};
}

// Reads up to `buffer.size()` bytes from `offset`, again after interruptions; -1 on failure.
ssize_t ReadAt(int descriptor, std::span<char> buffer, off_t offset) {
  ssize_t got = 0;
  do {
    got = ::pread(descriptor, buffer.data(), buffer.size(), offset);
  } while (got < 0 && errno == EINTR);
  return got;
}

bool WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      if (written == 0) errno = ENOSPC;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Whether the file `name` (not a link) holds exactly the bytes of `source`.
bool SameBytes(int source, const std::string& name) {
  const OpenFile copy(::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
  struct stat sourceStat {};
  struct stat copyStat {};
  if (copy.Get() < 0 || ::fstat(source, &sourceStat) != 0 || ::fstat(copy.Get(), &copyStat) != 0 ||
      sourceStat.st_size != copyStat.st_size) {
    return false;
  }
  std::array<char, 65536> ours{};
  std::array<char, 65536> theirs{};
  for (off_t offset = 0;;) {
    const ssize_t got = ReadAt(source, ours, offset);
    if (got < 0) return false;
    const auto length = static_cast<std::size_t>(got);
    if (ReadAt(copy.Get(), std::span(theirs).first(length), offset) != got) return false;
    if (length == 0) return true;
    if (!std::equal(ours.begin(), ours.begin() + got, theirs.begin())) return false;
    offset += got;
  }
}

// Copies every byte of `source` to the new file `copy`.
bool CopyBytes(int source, int copy) {
  std::array<char, 65536> buffer{};
  for (off_t offset = 0;;) {
    const ssize_t got = ReadAt(source, buffer, offset);
    if (got < 0) return false;
    if (got == 0) return ::fsync(copy) == 0;
    if (!WriteAll(copy, std::string_view(buffer.data(), static_cast<std::size_t>(got)))) {
      return false;
    }
    offset += got;
  }
}

}  // namespace

std::string KeepDamagedCopy(const std::string& fileName, std::error_code& why) {
  const OpenFile source(::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
  if (source.Get() < 0) {
    why = errno == ELOOP ? MakeErrorCode(FileRefusal::SymbolicLink) : LastError();
    return std::string();
  }
  struct stat sourceStat {};
  if (::fstat(source.Get(), &sourceStat) != 0) {
    why = LastError();
    return std::string();
  }
  for (int number = 1; number <= kMostCopies; ++number) {
    std::string name = fileName + kDamagedSuffix;
    if (number > 1) {
      name += '-';
      name += std::to_string(number);
    }
    why.clear();
    // O_EXCL never follows a link where the name stands, and never opens an earlier copy.
    const OpenFile copy(
        ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, sourceStat.st_mode & 0777));
    if (copy.Get() >= 0) {
      if (CopyBytes(source.Get(), copy.Get())) return name;
      why = LastError();
      ::unlink(name.c_str());
      return std::string();
    }
    if (errno != EEXIST) {
      why = LastError();
      return std::string();
    }
    if (SameBytes(source.Get(), name)) return name;
  }
  why = std::make_error_code(std::errc::file_exists);
  return std::string();
}

}  // namespace vnr5
