// The game's clock: a wrapping millisecond tick for pacing frames and the time of day in universal
// time for seeding the random generator. Tests install a clock they drive by hand.
#pragma once

#include <cstdint>

namespace vnr5 {

struct TimeOfDay {
  int Hour = 0;
  int Minute = 0;
  int Second = 0;
  int Millisecond = 0;
};

// ((hours x 60 + minutes) x 60 + seconds) x 1000 + milliseconds.
uint32_t MillisecondsSinceMidnight(const TimeOfDay& time);

class Clock {
 public:
  virtual ~Clock() = default;
  // Milliseconds since an arbitrary start, wrapping at 2^32.
  virtual uint32_t TickMs() = 0;
  virtual TimeOfDay UtcTimeOfDay() = 0;
};

// The system's clock.
Clock& SystemClock();

// A clock for headless runs: every reading of the tick is `stepMs` later than the one before, so
// a frame paced by it is always due; the time of day stands at midnight.
class SteppingClock final : public Clock {
 public:
  explicit SteppingClock(uint32_t stepMs) : step_(stepMs) {}
  uint32_t TickMs() override { return tick_ += step_; }
  TimeOfDay UtcTimeOfDay() override { return {}; }

 private:
  uint32_t step_;
  uint32_t tick_ = 0;
};

struct ClockState {
  Clock* Installed = nullptr;  // not owned
};
extern ClockState Clocks;
void ResetClock();

// The clock the game reads; the system's unless a test or tool installs another.
Clock& GameClock();
// Installs `clock` (not owned); nullptr puts the system's clock back.
void SetGameClock(Clock* clock);

}  // namespace vnr5
