// An exclusive lock on a file's companion "<name>.lock", held while a program reads the file,
// applies its own changes and replaces it, so that two programs changing the same file one after
// the other never lose each other's change. The companion file is made when missing and stays.
#pragma once

#include <string>
#include <system_error>

namespace vnr5 {

inline constexpr char kLockSuffix[] = ".lock";

class FileLock {
 public:
  // Waits until no other program holds the lock of `fileName`.
  explicit FileLock(const std::string& fileName);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  // False, with `why` (when given) the reason (a read-only folder, say), when the lock could
  // not be had.
  bool Held(std::error_code* why = nullptr) const {
    if (descriptor_ < 0 && why) *why = error_;
    return descriptor_ >= 0;
  }

 private:
  int descriptor_ = -1;
  std::error_code error_;
};

}  // namespace vnr5
