// The gun's aim and lead points.
#include "world/gun_aim.h"

#include <cmath>

#include "effects/smoke.h"
#include "world/body.h"
#include "world/flight.h"

namespace vnr5 {

namespace {

// Below this the quadratic term is taken as none (tracers as fast as the target).
constexpr double kFlat = 1e-9;

Vec3 StepMotion(const Body& body) {
  return VecScale(body.Velocity, TimeStep);
}

}  // namespace

std::optional<double> InterceptTime(Vec3 p, Vec3 v, double launch, double speed) {
  // |p + v t|^2 = (launch + speed t)^2 as a t^2 + b t + c = 0.
  const double a = VecDot(v, v) - speed * speed;
  const double b = 2 * (VecDot(p, v) - launch * speed);
  const double c = VecDot(p, p) - launch * launch;
  std::optional<double> best;
  const auto take = [&best](double t) {
    if (t > 0 && (!best || t < *best)) best = t;
  };
  if (std::abs(a) < kFlat) {
    if (b != 0) take(-c / b);
    return best;
  }
  const double discriminant = b * b - 4 * a * c;
  if (discriminant < 0) return std::nullopt;
  const double root = std::sqrt(discriminant);
  take((-b - root) / (2 * a));
  take((-b + root) / (2 * a));
  return best;
}

Vec3 GunOrigin(const Body& ship) {
  return VecAdd(ship.Position, VecScale(VecAdd(ship.Muzzle1, ship.Muzzle2), 0.5));
}

double GunReach(const Body& ship) {
  return (kTracerLaunch + kTracerSpeed * kGunReachSteps) * ship.Scale;
}

Vec3 GunAimPoint(const Body& ship) {
  const double ahead = (kTracerLaunch + kTracerSpeed * kAimPointSteps) * ship.Scale;
  return VecMinus(VecAdd(GunOrigin(ship), VecScale(ship.Forward, ahead)),
                  VecScale(StepMotion(ship), kAimPointSteps));
}

std::optional<Vec3> LeadPoint(const Body& shooter, const Body& target) {
  const Vec3 v = StepMotion(target);
  const auto t = InterceptTime(VecFromTo(GunOrigin(shooter), target.Position), v,
                               kTracerLaunch * shooter.Scale, kTracerSpeed * shooter.Scale);
  if (!t) return std::nullopt;
  return VecAdd(target.Position, VecScale(v, *t));
}

}  // namespace vnr5
