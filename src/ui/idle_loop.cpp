// Idle calls from the event dispatcher's about-to-block signal, paced by the timer.
#include "ui/idle_loop.h"

#include <QAbstractEventDispatcher>

namespace vnr5 {

IdleLoop::IdleLoop(std::function<void()> idle, int intervalMs) : idle_(std::move(idle)) {
  WakeTimer.setInterval(intervalMs);
  WakeTimer.setTimerType(Qt::PreciseTimer);
  connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
          &IdleLoop::AboutToBlock);
}

void IdleLoop::Start() {
  installed_ = true;
  WakeTimer.start();
}

void IdleLoop::Stop() {
  WakeTimer.stop();
  installed_ = false;
}

void IdleLoop::AboutToBlock() {
  if (!installed_ || running_) return;
  running_ = true;
  idle_();
  running_ = false;
}

}  // namespace vnr5
