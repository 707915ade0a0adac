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

// A clock for headless runs: every `readings` readings of the tick are `ms` later, the tick of
// the n-th reading being n x ms div readings, so that a frame paced by it is always due and a
// clock of (1000, 24) reads the times of frames at 24 a second; the time of day stands at
// midnight.
class SteppingClock final : public Clock {
 public:
  explicit SteppingClock(uint32_t ms, uint32_t readings = 1) : ms_(ms), readings_(readings) {}
  uint32_t TickMs() override {
    ++read_;
    return static_cast<uint32_t>(read_ * ms_ / readings_);
  }
  TimeOfDay UtcTimeOfDay() override { return {}; }

 private:
  uint64_t ms_;
  uint64_t readings_;
  uint64_t read_ = 0;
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
