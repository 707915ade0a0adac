// The lock another program holds: nothing else can have it, and a second taker waits until the
// holder lets go. The order of events comes from pipes and the system's own list of locks.
#include "framework/file_lock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

#include "support/temp_folder.h"

namespace vnr5 {
namespace {

using testing::TempFolder;

// One-byte messages between the test and the program it starts.
class Pipe {
 public:
  Pipe() { EXPECT_EQ(::pipe(ends_), 0); }
  ~Pipe() {
    ::close(ends_[0]);
    ::close(ends_[1]);
  }
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;

  bool Send(char message) { return ::write(ends_[1], &message, 1) == 1; }
  char Receive() {
    char message = 0;
    return ::read(ends_[0], &message, 1) == 1 ? message : 0;
  }

 private:
  int ends_[2] = {-1, -1};
};

// True when the system holds a lock request on `name` back, waiting (a "->" line of /proc/locks:
// "1: -> FLOCK  ADVISORY  WRITE <pid> <major>:<minor>:<inode> 0 EOF").
bool SomebodyWaitsFor(const std::string& name) {
  struct stat file {};
  if (::stat(name.c_str(), &file) != 0) return false;
  std::ifstream locks("/proc/locks");
  std::string line;
  while (std::getline(locks, line)) {
    if (line.find("->") == std::string::npos) continue;
    unsigned deviceMajor = 0, deviceMinor = 0;
    unsigned long long inode = 0;
    if (std::sscanf(line.c_str(), "%*d: -> %*s %*s %*s %*s %x:%x:%llu", &deviceMajor, &deviceMinor,
                    &inode) == 3 &&
        deviceMajor == major(file.st_dev) && deviceMinor == minor(file.st_dev) &&
        inode == file.st_ino) {
      return true;
    }
  }
  return false;
}

TEST(FileLock, ASecondTakerWaitsUntilTheOtherProgramLetsGo) {
  ASSERT_TRUE(std::ifstream("/proc/locks").is_open());
  const TempFolder folder;
  const std::string file = folder.File("ChList.dat");
  const std::string companion = file + kLockSuffix;
  Pipe held;
  Pipe release;
  const pid_t holder = ::fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    const FileLock lock(file);
    held.Send(lock.Held() ? 'h' : 'x');
    release.Receive();
    ::_exit(0);
  }
  ASSERT_EQ(held.Receive(), 'h');

  // Not even a shared lock is to be had beside it.
  const int probe = ::open(companion.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(probe, 0);
  EXPECT_EQ(::flock(probe, LOCK_SH | LOCK_NB), -1);
  EXPECT_EQ(errno, EWOULDBLOCK);
  ::close(probe);

  std::atomic<bool> returned = false;
  bool taken = false;
  std::thread taker([&] {
    const FileLock lock(file);
    taken = lock.Held();
    returned = true;
  });
  // Either the taker is seen waiting for the lock, or it came back while the holder held it.
  while (!returned && !SomebodyWaitsFor(companion)) std::this_thread::yield();
  EXPECT_FALSE(returned) << "the lock was taken while another program held it";
  release.Send('r');
  taker.join();
  EXPECT_TRUE(taken);
  int status = 0;
  ASSERT_EQ(::waitpid(holder, &status, 0), holder);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST(FileLock, AFolderThatCannotHoldTheCompanionSaysWhy) {
  const TempFolder folder;
  const FileLock lock(folder.File("missing/ChList.dat"));
  std::error_code why;
  EXPECT_FALSE(lock.Held(&why));
  EXPECT_EQ(why, std::errc::no_such_file_or_directory);
}

}  // namespace
}  // namespace vnr5
