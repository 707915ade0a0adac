// The burst simulation: octagonal rings walked outward from the centre, one ring per round, each
// pixel handing its intensity less a random decay to its outer neighbour.
#include "effects/flame.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/random.h"
#include "framework/numbers.h"

namespace vnr5 {

namespace {

struct Direction {
  int32_t Dx;
  int32_t Dy;
};

// Index r, y counted downwards on the picture.
constexpr std::array<Direction, 8> kDirections = {
    {{0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}}};

// Radius in pixels of the disc fed at the centre.
constexpr int32_t kFeedRadius = 3;
// The decay base is this divided by the width: wider pictures spread the fire further.
constexpr double kDecayWidth = 1250;

uint8_t ClampByte(double value) {
  return static_cast<uint8_t>(std::clamp(RoundHalfEven(value), 0, 255));
}

}  // namespace

double FlameRed(double intensity) {
  return intensity >= 128 ? 255 : 255 - (128 - intensity) * (128 - intensity) * 0.02;
}

double FlameBlue(double intensity) {
  return intensity < 128 ? 0 : 255 * std::cos(2 * std::numbers::pi * intensity / 255);
}

FlamePalette MakeFlamePalette() {
  FlamePalette palette{};
  for (int32_t i = 0; i < 256; ++i) {
    FlameColor& entry = palette[i];
    entry.Red = ClampByte(FlameRed(i));
    entry.Green = static_cast<uint8_t>(i);
    entry.Blue = ClampByte(FlameBlue(i));
  }
  return palette;
}

int32_t FlameDecay(int32_t width) {
  // An empty picture has no width to divide by; nothing is written to it anyway.
  return width > 0 ? RoundHalfEven(kDecayWidth / width) : 0;
}

void FlameField::Init(int32_t width, int32_t height, int32_t mode) {
  Output.Init(width, height, 4);
  Intensity.Init(width, height, 1);
  Palette = MakeFlamePalette();
  Mode = mode;
  Feed = 0;
}

void FlameField::Done() {
  Output.Done();
  Intensity.Done();
}

void FlameField::Walk(FlameWalker& walker, int32_t len, int32_t r, bool write) {
  if (r < 0 || r >= static_cast<int32_t>(kDirections.size())) return;
  const auto [dx, dy] = kDirections[r];
  if (!write) {
    walker.X += dx * std::max(len, 0);
    walker.Y += dy * std::max(len, 0);
    return;
  }
  // The walk is most of the time a game's preparation takes: the field is read and written in
  // place (1 byte per pixel, rows bottom-up) and the walker and the generator's seed are kept in
  // locals, written back at the end.
  uint8_t* const field = Intensity.Bits.data();
  const int32_t width = Intensity.Width;
  const int32_t height = Intensity.Height;
  const auto inside = [width, height](int32_t px, int32_t py) {
    return px >= 0 && px < width && py >= 0 && py < height;
  };
  const auto at = [field, width, height](int32_t px, int32_t py) -> uint8_t& {
    return field[px + (height - py - 1) * width];
  };
  uint32_t seed = Random.Seed;
  const int32_t decay = walker.Decay;
  int32_t x = CentreX + walker.X;
  int32_t y = CentreY + walker.Y;
  int32_t value = walker.Value;
  // The last target of this call: a target equal to it is not written again.
  int32_t lastX = 0;
  int32_t lastY = 0;
  uint8_t unwritten = 0;
  for (int32_t n = 0; n < len; ++n, x += dx, y += dy) {
    if (inside(x, y)) value = at(x, y);
    // The neighbour across the walking direction, on the outer side of the ring, jittered.
    int32_t tx = x + dy;
    int32_t ty = y - dx;
    int32_t k = decay;
    if (r % 2 == 0) {
      if (dx == 0) {
        ty += NextRandomInt(seed, 3) - 1;
      } else {
        tx += NextRandomInt(seed, 3) - 1;
      }
    } else {
      ty -= (NextRandomInt(seed, 3) - 1) * dy;
      tx -= (NextRandomInt(seed, 3) - 1) * dx;
      k = decay + 1;
    }
    // Whether the target is new and whether it gets a decay draw follow the random jitter, so
    // they are worked out without branches: a draw not taken leaves the seed as it was, and a
    // write not made goes to a byte of no account.
    const bool moved = (tx != lastX) | (ty != lastY);
    const bool decays = k <= value;
    uint32_t drawnSeed = seed;
    const int32_t draw = NextRandomInt(drawnSeed, k);
    seed = (moved & decays) ? drawnSeed : seed;
    const bool written = moved & (tx >= 0) & (tx < width) & (ty >= 0) & (ty < height);
    const int64_t offset = tx + int64_t{height - ty - 1} * width;
    uint8_t* target = written ? field + offset : &unwritten;
    *target = static_cast<uint8_t>(decays ? value - draw : 0);
    // Unmoved, the target is the last one already.
    lastX = tx;
    lastY = ty;
  }
  Random.Seed = seed;
  walker.X = x - CentreX;
  walker.Y = y - CentreY;
  walker.Value = value;
}

void FlameField::Step() {
  if (Mode != kFlameBurst) return;
  const int32_t width = Intensity.Width;
  const int32_t height = Intensity.Height;
  CentreX = width / 2;
  CentreY = RoundHalfEven(height * 0.5);
  const int32_t rounds = std::min(width / 2, height / 2);
  Intensity.Ellipse(CentreX, CentreY, true, Feed > 0 ? 255 : 0, kFeedRadius, kFeedRadius);

  FlameWalker w;
  w.Decay = FlameDecay(width);
  for (int32_t i = 0; i <= rounds; ++i) {
    w.X += 1;
    if (i % 2 == 1) {
      // An octagon with all eight sides i pixels long.
      w.Y -= 1;
      w.X += 1;
      for (int32_t r = 0; r < 8; ++r) Walk(w, i, r, true);
      continue;
    }
    // An octagon with straight sides i - 1 and diagonal sides i pixels long ...
    const int32_t startX = w.X;
    const int32_t startY = w.Y;
    for (int32_t r = 0; r < 8; ++r) Walk(w, r % 2 == 1 ? i : i - 1, r, true);
    const int32_t endX = w.X;
    const int32_t endY = w.Y;
    // ... then a second pass one pixel further out that fills the gaps beside the diagonals.
    w.X = startX + 1;
    w.Y = startY;
    for (int32_t r = 0; r < 8; ++r) {
      const int32_t beforeX = w.X;
      const int32_t beforeY = w.Y;
      Walk(w, r % 2 == 1 ? i + 1 : i - 1, r, r % 2 == 0);
      if (r % 2 == 1) {
        const int32_t afterX = w.X;
        const int32_t afterY = w.Y;
        const auto [dx, dy] = kDirections[r];
        w.X = beforeX;
        w.Y = beforeY;
        if (r == 1 || r == 5) {
          w.Y -= dx;
        } else {
          w.X += dy;
        }
        Walk(w, i + 1, r, true);
        w.X = afterX;
        w.Y = afterY;
      }
    }
    w.X = endX;
    w.Y = endY;
  }

  Feed -= 1;
  Colorize();
  // A step ends with one more draw of the game's sequence: the frames of a numbered battle and
  // every draw after them are made with it.
  RandomInt(4);
}

void FlameField::Colorize() {
  const int64_t pixels = int64_t{Intensity.Width} * Intensity.Height;
  if (Output.SizeBytes != pixels * 4 || Intensity.SizeBytes != pixels) return;
  uint8_t* out = Output.Bits.data();
  for (int64_t p = 0; p < pixels; ++p) {
    const FlameColor& color = Palette[Intensity.Bits[p]];
    out[4 * p] = color.Blue;
    out[4 * p + 1] = color.Green;
    out[4 * p + 2] = color.Red;
  }
}

}  // namespace vnr5
