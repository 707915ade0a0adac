/*
 * Runs Init for four named emitter kinds and one number outside them, then Done, and reads the
 * resulting fields of the Smoke directly; no particle is emitted or moved.
 */
#include "effects/smoke.h"

#include <gtest/gtest.h>

namespace vnr5 {
namespace {

TEST(Smoke, TheKindFixesColourAndWhetherItEmitsAtOnce) {
  struct Case {
    int32_t kind;
    int32_t color;  // red in the low byte
    bool emitting;
  };
  // Kind 7 keeps the colour handed to Init, 0x123456, while the named kinds replace it.
  const Case cases[] = {
      {kSmokeShipEngine, 0x00FFFF, true},
      {kSmokeGun, 0xA0FFFF, false},
      {kSmokeWreck, 0x8080FF, true},
      {kSmokeRocketEngine, 0x9090FF, false},
      {7, 0x123456, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    Smoke smoke;
    smoke.Init(6, c.kind, 4.5, 0x123456);
    EXPECT_EQ(smoke.Color, c.color);
    EXPECT_EQ(smoke.Emitting, c.emitting);
    EXPECT_EQ(smoke.Capacity, 6);
    EXPECT_EQ(smoke.ActiveCount, 0);
    EXPECT_EQ(smoke.Spread, 4.5);
    ASSERT_EQ(smoke.Slots.size(), 6u);
    for (const auto& slot : smoke.Slots) EXPECT_FALSE(slot.has_value());
    EXPECT_EQ(smoke.VertexData.size(), 6u * 64);
    // Each byte becomes a share of 255: 0xA0FFFF gives red 255 / 255 = 1 and blue 160 / 255, about
    // 0.627.
    EXPECT_FLOAT_EQ(smoke.Material.Emissive.r, (c.color & 255) / 255.0f);
    EXPECT_FLOAT_EQ(smoke.Material.Emissive.b, ((c.color >> 16) & 255) / 255.0f);
    EXPECT_EQ(smoke.Material.Emissive.a, 0);
    EXPECT_EQ(smoke.Material.Diffuse, GfxColor());
    EXPECT_EQ(smoke.Material.Power, 1);
  }
}

TEST(Smoke, DoneFreesEverything) {
  Smoke smoke;
  // A negative capacity counts as zero.
  smoke.Init(-3, kSmokeGun, 1, 0);
  EXPECT_EQ(smoke.Capacity, 0);
  smoke.Init(4, kSmokeGun, 1, 0);
  smoke.Slots[2] = Tparticle();
  smoke.Done();
  EXPECT_TRUE(smoke.Slots.empty());
  EXPECT_TRUE(smoke.VertexData.empty());
}

}  // namespace
}  // namespace vnr5
