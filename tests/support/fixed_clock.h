// A clock that stands still at 01:02:03.004 universal time with a tick of 0, so that whatever is
// seeded from the clock is the same in every run.
#pragma once

#include "framework/clock.h"

namespace vnr5::testing {

class FixedClock final : public Clock {
 public:
  uint32_t TickMs() override { return 0; }
  TimeOfDay UtcTimeOfDay() override { return {1, 2, 3, 4}; }
};

}  // namespace vnr5::testing
