// A clock the test sets by hand: the tick stands at Tick and the time of day at Time until the
// test changes them. By default 0 and 01:02:03.004 universal time, so whatever is seeded from
// the clock is the same in every run.
#pragma once

#include "framework/clock.h"

namespace vnr5::testing {

class FixedClock final : public Clock {
 public:
  FixedClock() = default;
  FixedClock(uint32_t tick, TimeOfDay time) : Tick(tick), Time(time) {}

  uint32_t Tick = 0;
  TimeOfDay Time{1, 2, 3, 4};

  uint32_t TickMs() override { return Tick; }
  TimeOfDay UtcTimeOfDay() override { return Time; }
};

}  // namespace vnr5::testing
