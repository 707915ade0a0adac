/*
 * Checks the pilot tuning table by filling it with InitPilotTuning and reading rows back through
 * PilotTuningRow. One test compares filled rows field by field with literal numbers, the other
 * expects zeros from rows without tuning. The table is global state, so both tests run Init
 * themselves before they read.
 */
#include "world/pilot_tuning.h"

#include <gtest/gtest.h>

namespace vnr5 {
namespace {

TEST(PilotTuning, RowsHoldTheNumbersOfEachPilotAndRocket) {
  InitPilotTuning();
  const struct {
    int32_t row;
    // Fields that a case leaves out take their default from PilotRow and are compared too, so a
    // stray EvadeSteps in a rocket row fails the test.
    PilotRow values;
  } cases[] = {
      {1, {25, 0.5, 0.6, 900, 4000, 0.2, 1000, 100, 150, 1000, 2000}},
      {2, {20, 0.2, 0.7, 800, 4000, 0.1, 1200, 120, 200, 1000, 2000}},
      {3, {20, -0.9, 0.8, 400, 18000, 0.2, 2500, 180, 320, 2800, 5000}},
      {kRowPlayerRocket, {.AcquireCone = 0.7, .AcquireRange = 6000, .TopSpeed = 650}},
      {kRowEnemyRocket, {.AcquireCone = 0.98, .AcquireRange = 1500, .TopSpeed = 550}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    const PilotRow& row = PilotTuningRow(c.row);
    const PilotRow& want = c.values;
    EXPECT_EQ(row.EvadeSteps, want.EvadeSteps);
    EXPECT_EQ(row.AcquireCone, want.AcquireCone);
    EXPECT_EQ(row.LaunchCone, want.LaunchCone);
    EXPECT_EQ(row.EvadeRange, want.EvadeRange);
    EXPECT_EQ(row.AcquireRange, want.AcquireRange);
    EXPECT_EQ(row.TurnBlend, want.TurnBlend);
    EXPECT_EQ(row.CloseRange, want.CloseRange);
    EXPECT_EQ(row.CruiseSpeed, want.CruiseSpeed);
    EXPECT_EQ(row.TopSpeed, want.TopSpeed);
    EXPECT_EQ(row.MinRocketRange, want.MinRocketRange);
    EXPECT_EQ(row.MaxRange, want.MaxRange);
  }
}

TEST(PilotTuning, UnusedAndUnknownRowsAreZero) {
  PilotTuning.Rows[7].TopSpeed = 99;  // left over from earlier use: Init clears it
  InitPilotTuning();
  // Numbers such as -1 and 1000 must still give a row that can be read, because the result is held
  // by reference.
  for (const int32_t row : {6, 8, 13, 0, -1, 14, 1000}) {
    SCOPED_TRACE(row);
    const PilotRow& r = PilotTuningRow(row);
    EXPECT_EQ(r.EvadeSteps, 0);
    EXPECT_EQ(r.AcquireRange, 0);
    EXPECT_EQ(r.TopSpeed, 0);
    EXPECT_EQ(r.CruiseSpeed, 0);
  }
}

}  // namespace
}  // namespace vnr5
