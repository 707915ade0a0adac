// The system clock behind the game's clock interface.
#include "framework/clock.h"

#include <chrono>

namespace vnr5 {

namespace {

// Supplies the tick and the time of day. GameClock looks at Clocks.Installed on every call, so a
// change made by SetGameClock or ResetClock shows at the next call. An installed clock must
// outlive its use here.
class SteadySystemClock final : public Clock {
 public:
  uint32_t TickMs() override {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    // Keeps the low 32 bits, so unsigned differences between ticks stay right across a wrap.
    return static_cast<uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
  }

  TimeOfDay UtcTimeOfDay() override {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const auto sinceMidnight = duration_cast<milliseconds>(now - floor<days>(now));
    const hh_mm_ss<milliseconds> parts(sinceMidnight);
    return {static_cast<int>(parts.hours().count()), static_cast<int>(parts.minutes().count()),
            static_cast<int>(parts.seconds().count()),
            static_cast<int>(parts.subseconds().count())};
  }
};

}  // namespace

ClockState Clocks;

void ResetClock() {
  Clocks = ClockState();
}

uint32_t MillisecondsSinceMidnight(const TimeOfDay& time) {
  // 01:02:03.004 gives 3723004; the last millisecond of a day, 86399999, still fits in an int.
  return static_cast<uint32_t>(((time.Hour * 60 + time.Minute) * 60 + time.Second) * 1000 +
                               time.Millisecond);
}

Clock& SystemClock() {
  static SteadySystemClock clock;
  return clock;
}

Clock& GameClock() {
  return Clocks.Installed ? *Clocks.Installed : SystemClock();
}

void SetGameClock(Clock* clock) {
  Clocks.Installed = clock;
}

}  // namespace vnr5
