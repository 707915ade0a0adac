// Frame-by-frame synthesis of the game's four sounds.
#include "audio/tone_synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/random.h"
#include "framework/numbers.h"

namespace vnr5 {

namespace {

constexpr double kFullScale = 32767;

// The pitch after each period counter overflow.
double DriftedFrequency(int kind, double f) {
  switch (kind) {
    case 1:
      return f * 0.9;
    case 2:
      return f * 0.98 + RandomReal(2100) - 1050;
    case 3:
      return f * 0.99 + RandomReal(410) - 205;
    case 4:
      return f * 0.8;
    default:
      return f;
  }
}

// Half-width of the noise of a kind, in thousandths of the amplitude per volume step.
double NoiseBeforeClipping(int kind) {
  if (kind == 2) return 150;
  if (kind == 3) return 100;
  return 0;
}

double NoiseAfterClipping(int kind) {
  if (kind == 1) return 5;
  if (kind == 4) return 40;
  return 0;
}

double Noise(double halfWidth, double volume, double amplitude) {
  return (RandomReal(2 * halfWidth) - halfWidth) * volume * amplitude / 1000;
}

int16_t Sample(double s) {
  return static_cast<int16_t>(std::clamp(RoundHalfEven(s), -32767, 32767));
}

}  // namespace

int32_t ToneFrameCount(double duration) {
  return std::max(0, RoundHalfEven(kSoundFrameRate * std::min(duration, kLongestSound)));
}

std::vector<StereoFrame> SynthesizeTone(int kind, double frequency, double amplitude,
                                        double duration, const ToneSettings& settings) {
  const int32_t n = ToneFrameCount(duration);
  std::vector<StereoFrame> frames(static_cast<size_t>(n));
  // Long sounds swell slowly and fade late; short ones snap in and die quickly.
  const bool longSound = duration >= 0.5;
  const double growth = longSound ? 1.008 : 1.03;
  const double decay = longSound ? 3.6 : 2.7;
  const double before = NoiseBeforeClipping(kind);
  const double after = NoiseAfterClipping(kind);
  double attack = 0.1;
  double envelope = 1.0;
  // Counts periods of the pitch in a peculiar unit: it grows by 1 / (frames per period) per
  // frame and overflows at frames per period, which sets the pace of the drift.
  double period = 0;
  double f = frequency;
  for (int32_t i = 0; i < n; ++i) {
    const double framesPerPeriod = kSoundFrameRate / f;
    const double t = static_cast<double>(i) / kSoundFrameRate;
    period += 1 / framesPerPeriod;
    if (period > framesPerPeriod) {
      f = DriftedFrequency(kind, f);
      period = 0;
    }
    double s = amplitude * std::sin(2 * std::numbers::pi * f * t);
    if (before > 0) s += Noise(before, settings.Volume, amplitude);
    if (std::abs(s) > kFullScale) s = std::copysign(kFullScale, s);
    if (after > 0) s += Noise(after, settings.Volume, amplitude);
    s *= attack * envelope;
    frames[static_cast<size_t>(i)] = {Sample(s * settings.LeftGain),
                                      Sample(s * settings.RightGain)};
    attack = attack < 1 ? attack * growth : 1;
    envelope = std::exp(-i * decay / n);
    if (static_cast<double>(i) / n > 0.8 && envelope > 0) envelope *= 0.98;
  }
  return frames;
}

}  // namespace vnr5
