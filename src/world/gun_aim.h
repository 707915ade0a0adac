// Where a ship's gun puts its tracers, for the pilot aids: the aim point ahead of the nose and the
// lead point on a moving target. A tracer starts kTracerLaunch x Scale ahead of its muzzle and
// flies straight along the nose at kTracerSpeed x Scale world units a step; it does not take the
// ship's velocity. Nothing here changes the world or draws from the random sequence.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/vec_math.h"

namespace vnr5 {

class Body;

// Steps a tracer flies on average: a life of 50..69 ages at 0..9 ages a step.
inline constexpr int32_t kGunReachSteps = 12;
// The aim point shows where tracers fired now are after this many steps.
inline constexpr int32_t kAimPointSteps = 6;

// The smallest t > 0 (steps) with |p + v t| = launch + speed t: when a tracer that starts
// `launch` ahead and flies `speed` a step meets a target at p (from the muzzle) moving v a step.
// None when no tracer ever meets it.
std::optional<double> InterceptTime(Vec3 p, Vec3 v, double launch, double speed);

// Halfway between the two muzzles (world space).
Vec3 GunOrigin(const Body& ship);
// How far the ship's tracers reach on average (world units).
double GunReach(const Body& ship);
// Where the tracers fired now are after kAimPointSteps, seen from the ship that has moved on at
// its current velocity meanwhile (world space, as of now).
Vec3 GunAimPoint(const Body& ship);
// Where the shooter's tracers meet the target if fired at that point now; none when they never
// do.
std::optional<Vec3> LeadPoint(const Body& shooter, const Body& target);

}  // namespace vnr5
