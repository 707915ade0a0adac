// flock on the companion file: released by the system when the program ends in any way. The wait
// polls, so that it can say it waits and give up.
#include "framework/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "framework/file_refusals.h"
#include "framework/file_replace.h"

namespace vnr5 {

FileLockState FileLocks;

void ResetFileLocks() {
  FileLocks = FileLockState();
}

namespace {

constexpr auto kPollInterval = std::chrono::milliseconds(20);

void TellWaiting(const std::string& fileName) {
  const std::string text = "waiting for " + std::filesystem::path(fileName).filename().string() +
                           ": another program is saving it";
  if (FileLocks.Waiting) {
    FileLocks.Waiting(text);
  } else {
    std::fprintf(stderr, "%s\n", text.c_str());
  }
}

// Takes the lock, waiting as FileLocks says; the system's reason, or our own, when it cannot.
std::error_code Lock(int descriptor, const std::string& fileName) {
  const auto start = std::chrono::steady_clock::now();
  bool told = false;
  while (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) return {errno, std::generic_category()};
    const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::steady_clock::now() - start)
                            .count();
    if (waited >= FileLocks.GiveUpAfterMs) return MakeErrorCode(FileRefusal::LockHeldTooLong);
    if (!told && waited >= FileLocks.TellAfterMs) {
      told = true;
      TellWaiting(fileName);
    }
    std::this_thread::sleep_for(kPollInterval);
  }
  return {};
}

}  // namespace

FileLock::FileLock(const std::string& fileName) {
  const std::string name = fileName + kLockSuffix;
  const int descriptor = ::open(name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
  if (descriptor < 0) {
    error_ = errno == ELOOP ? MakeErrorCode(FileRefusal::SymbolicLink)
                            : std::error_code(errno, std::generic_category());
    return;
  }
  error_ = Lock(descriptor, fileName);
  if (error_) {
    ::close(descriptor);
    return;
  }
  descriptor_ = descriptor;
  RemoveStaleTemporaries(fileName);
}

FileLock::~FileLock() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

}  // namespace vnr5
