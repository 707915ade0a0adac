// An exclusive lock on a file's companion "<name>.lock", held while a program reads the file,
// applies its own changes and replaces it, so that two programs changing the same file one after
// the other never lose each other's change. The companion file is made when missing and stays;
// it is never taken through a symbolic link. The holder is the only program saving the file, so
// it removes the temporary files of saves that died before they were done.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <system_error>

#include "framework/framework_config.h"

namespace vnr5 {

inline constexpr char kLockSuffix[] = ".lock";

struct FileLockState {
  // Told once when the lock has not come within TellAfterMs ("waiting for ChList.dat: another
  // program is saving it"); none writes it to standard error.
  std::function<void(const std::string& text)> Waiting;
  int32_t TellAfterMs = kLockWaitTellMs;
  int32_t GiveUpAfterMs = kMostLockWaitMs;
};
extern FileLockState FileLocks;
void ResetFileLocks();

class FileLock {
 public:
  // Waits while another program holds the lock of `fileName`, up to FileLocks.GiveUpAfterMs.
  explicit FileLock(const std::string& fileName);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  // False, with `why` (when given) the reason (a read-only folder, a link, a lock held too
  // long), when the lock could not be had.
  bool Held(std::error_code* why = nullptr) const {
    if (descriptor_ < 0 && why) *why = error_;
    return descriptor_ >= 0;
  }

 private:
  int descriptor_ = -1;
  std::error_code error_;
};

}  // namespace vnr5
