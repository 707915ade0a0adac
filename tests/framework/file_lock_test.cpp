// The lock another program holds: nothing else can have it, and a second taker waits until the
// holder lets go, saying so, or gives up. The order of events comes from pipes.
#include "framework/file_lock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "framework/file_refusals.h"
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

// A program of its own holding the lock of `file` until Release.
class Holder {
 public:
  explicit Holder(const std::string& file) {
    pid_ = ::fork();
    if (pid_ == 0) {
      const FileLock lock(file);
      held_.Send(lock.Held() ? 'h' : 'x');
      release_.Receive();
      ::_exit(0);
    }
  }
  ~Holder() { Release(); }
  Holder(const Holder&) = delete;
  Holder& operator=(const Holder&) = delete;

  bool Holds() { return pid_ > 0 && held_.Receive() == 'h'; }
  void Release() {
    if (pid_ <= 0) return;
    release_.Send('r');
    int status = 0;
    EXPECT_EQ(::waitpid(pid_, &status, 0), pid_);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    pid_ = -1;
  }

 private:
  Pipe held_;
  Pipe release_;
  pid_t pid_ = -1;
};

TEST(FileLock, ASecondTakerWaitsSayingSoUntilTheOtherProgramLetsGo) {
  const TempFolder folder;
  const std::string file = folder.File("ChList.dat");
  Holder holder(file);
  ASSERT_TRUE(holder.Holds());

  // Not even a shared lock is to be had beside it.
  const int probe = ::open((file + kLockSuffix).c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(probe, 0);
  EXPECT_EQ(::flock(probe, LOCK_SH | LOCK_NB), -1);
  EXPECT_EQ(errno, EWOULDBLOCK);
  ::close(probe);

  FileLocks.TellAfterMs = 0;
  std::atomic<bool> told = false;
  std::string text;
  FileLocks.Waiting = [&](const std::string& waiting) {
    text = waiting;
    told = true;
  };
  std::atomic<bool> returned = false;
  bool taken = false;
  std::thread taker([&] {
    const FileLock lock(file);
    taken = lock.Held();
    returned = true;
  });
  while (!returned && !told) std::this_thread::yield();
  EXPECT_FALSE(returned) << "the lock was taken while another program held it";
  holder.Release();
  taker.join();
  EXPECT_TRUE(taken);
  EXPECT_EQ(text, "waiting for ChList.dat: another program is saving it");
  ResetFileLocks();
}

TEST(FileLock, GivesUpOnALockHeldTooLong) {
  const TempFolder folder;
  const std::string file = folder.File("GameList.dat");
  Holder holder(file);
  ASSERT_TRUE(holder.Holds());
  FileLocks.GiveUpAfterMs = 100;
  FileLocks.Waiting = [](const std::string&) {};
  const FileLock lock(file);
  std::error_code why;
  EXPECT_FALSE(lock.Held(&why));
  EXPECT_EQ(why, MakeErrorCode(FileRefusal::LockHeldTooLong));
  EXPECT_EQ(why.message(), "another program kept it locked for 30 s");
  ResetFileLocks();
}

// A link where the companion stands, dangling or not, is never followed: nothing is made where
// it leads.
TEST(FileLock, ALinkIsNeverTakenForTheCompanion) {
  const TempFolder folder;
  const std::string file = folder.File("ChList.dat");
  for (const std::string& target : {folder.File("elsewhere"), folder.WriteText("other", "x")}) {
    std::filesystem::remove(file + kLockSuffix);
    std::filesystem::create_symlink(target, file + kLockSuffix);
    const FileLock lock(file);
    std::error_code why;
    EXPECT_FALSE(lock.Held(&why));
    EXPECT_EQ(why.message(), "it is a symbolic link");
  }
  EXPECT_FALSE(std::filesystem::exists(folder.File("elsewhere")));
}

// Saves that died before their rename left ".<name>.XXXXXX" behind; the holder removes those of
// its file and nothing else.
TEST(FileLock, TheHolderRemovesTemporariesOfSavesThatDied) {
  const TempFolder folder;
  const std::string file = folder.WriteText("ChList.dat", "table");
  for (const char* name : {".ChList.dat.a1B2c3", ".ChList.dat.XXXXXX", ".ChList.dat.longer1",
                           ".GameList.dat.a1B2c3", "ChList.dat.damaged"}) {
    folder.WriteText(name, "x");
  }
  const FileLock lock(file);
  ASSERT_TRUE(lock.Held());
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(folder.File(""))) {
    left.push_back(entry.path().filename().string());
  }
  std::ranges::sort(left);
  EXPECT_EQ(left,
            (std::vector<std::string>{".ChList.dat.longer1", ".GameList.dat.a1B2c3", "ChList.dat",
                                      "ChList.dat.damaged", "ChList.dat.lock"}));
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
