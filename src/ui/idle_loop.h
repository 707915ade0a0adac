// The game's idle processing on Qt's event loop: a routine called whenever the thread's event
// loop is about to wait for events (nested loops such as a dialog's included), never inside
// itself, and a timer that wakes the loop at a fixed interval so that it is called again soon.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

namespace vnr5 {

class IdleLoop : public QObject {
  Q_OBJECT
 public:
  // `idle` runs on the thread that makes the object.
  IdleLoop(std::function<void()> idle, int intervalMs);
  // The routine is called and the timer runs only between Start and Stop.
  void Start();
  void Stop();

  // WakeTimer: its ticks only wake the event loop.
  QTimer WakeTimer;

 private:
  void AboutToBlock();

  std::function<void()> idle_;
  bool installed_ = false;
  // The routine is running: a loop it opens must not call it again.
  bool running_ = false;
};

}  // namespace vnr5
