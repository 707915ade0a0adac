// The idle routine on Qt's event loop: called while the loop waits, nested loops included, never
// inside itself, and only between Start and Stop.
#include "ui/idle_loop.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>
#include <algorithm>

namespace vnr5 {
namespace {

// Runs the thread's event loop for `ms` milliseconds.
void RunFor(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

TEST(IdleLoop, CalledWhileTheLoopWaitsAndPacedByItsTimer) {
  int calls = 0;
  IdleLoop idle([&calls] { ++calls; }, 5);
  RunFor(30);
  EXPECT_EQ(calls, 0);
  idle.Start();
  EXPECT_TRUE(idle.WakeTimer.isActive());
  RunFor(200);
  // About one call per timer tick: no spinning, no starving.
  EXPECT_GE(calls, 5);
  EXPECT_LE(calls, 200);
  idle.Stop();
  const int stopped = calls;
  RunFor(30);
  EXPECT_EQ(calls, stopped);
}

TEST(IdleLoop, ALoopOpenedByTheRoutineDoesNotCallItAgain) {
  int depth = 0;
  int deepest = 0;
  int calls = 0;
  IdleLoop idle(
      [&] {
        ++calls;
        ++depth;
        deepest = std::max(deepest, depth);
        // A modal dialog opened from the routine runs a loop of its own.
        if (calls == 1) RunFor(50);
        --depth;
      },
      5);
  idle.Start();
  RunFor(120);
  idle.Stop();
  EXPECT_EQ(deepest, 1);
  EXPECT_GT(calls, 1);
}

}  // namespace
}  // namespace vnr5
