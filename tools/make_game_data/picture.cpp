// Picture storage, colour arithmetic and value noise.
#include "picture.h"

#include <algorithm>
#include <cmath>

namespace vnr5::data {

// Colours stay unclamped floats through the arithmetic and become bytes only in Set, which clamps
// and rounds. Paint sums a callback's colours over a grid inside each pixel and stores the
// average. Hash supplies the lattice values that ValueNoise blends, and Fractal doubles position
// and period together so its octaves still tile.
Rgb Mix(Rgb a, Rgb b, float t) {
  return {a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t};
}

Rgb Scale(Rgb c, float factor) {
  return {c.R * factor, c.G * factor, c.B * factor};
}

Rgb Add(Rgb a, Rgb b) {
  return {a.R + b.R, a.G + b.G, a.B + b.B};
}

// Bits above 23 are ignored: 0xFF8000 gives {1, 128/255, 0}.
Rgb FromHex(uint32_t rrggbb) {
  return {static_cast<float>((rrggbb >> 16) & 0xFF) / 255,
          static_cast<float>((rrggbb >> 8) & 0xFF) / 255, static_cast<float>(rrggbb & 0xFF) / 255};
}

Picture::Picture(int width, int height)
    : Width(width), Height(height), Pixels(static_cast<std::size_t>(width * height * 3), 0) {}

void Picture::Set(int x, int y, Rgb c) {
  // Writes outside the picture are dropped, so drawing may run over an edge; Get instead repeats
  // the nearest edge pixel.
  if (x < 0 || y < 0 || x >= Width || y >= Height) return;
  uint8_t* p = &Pixels[static_cast<std::size_t>((y * Width + x) * 3)];
  for (float component : {c.R, c.G, c.B}) {
    *p++ = static_cast<uint8_t>(std::lround(Clamp01(component) * 255));
  }
}

Rgb Picture::Get(int x, int y) const {
  x = std::clamp(x, 0, Width - 1);
  y = std::clamp(y, 0, Height - 1);
  const uint8_t* p = &Pixels[static_cast<std::size_t>((y * Width + x) * 3)];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f};
}

Picture Paint(int width, int height, int samples, const std::function<Rgb(float, float)>& at) {
  Picture picture(width, height);
  const float step = 1.0f / static_cast<float>(samples);
  const float weight = 1.0f / static_cast<float>(samples * samples);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      Rgb sum;
      for (int sy = 0; sy < samples; ++sy) {
        for (int sx = 0; sx < samples; ++sx) {
          // Samples sit at sub-cell centres: with 2 samples the offsets are 0.25 and 0.75.
          sum = Add(sum, at(static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) * step,
                            static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) * step));
        }
      }
      picture.Set(x, y, Scale(sum, weight));
    }
  }
  return picture;
}

float Hash(int x, int y, int seed) {
  // Unsigned arithmetic makes overflow and negative coordinates wrap in a defined way.
  uint32_t h = static_cast<uint32_t>(x) * 0x8DA6B343u ^ static_cast<uint32_t>(y) * 0xD8163841u ^
               static_cast<uint32_t>(seed) * 0xCB1AB31Fu;
  h ^= h >> 13;
  h *= 0x5BD1E995u;
  h ^= h >> 15;
  // 24 bits fit a float exactly, so the result stays below 1.
  return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0x1000000);
}

namespace {

int Wrap(int value, int period) {
  // The remainder keeps the dividend's sign: for -1 and period 4 it is -1, then 3 after the
  // addition.
  return ((value % period) + period) % period;
}

}  // namespace

float ValueNoise(float x, float y, int seed, int period) {
  // Floor, not truncation: -0.25 belongs to cell -1 with fraction 0.75.
  const auto fx = static_cast<float>(std::floor(x));
  const auto fy = static_cast<float>(std::floor(y));
  const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  const float tx = SmoothStep(0, 1, x - fx), ty = SmoothStep(0, 1, y - fy);
  const auto corner = [&](int dx, int dy) {
    return Hash(Wrap(ix + dx, period), Wrap(iy + dy, period), seed);
  };
  const float top = corner(0, 0) + (corner(1, 0) - corner(0, 0)) * tx;
  const float bottom = corner(0, 1) + (corner(1, 1) - corner(0, 1)) * tx;
  return top + (bottom - top) * ty;
}

float Fractal(float x, float y, int seed, int period, int octaves) {
  float sum = 0, amplitude = 0.5f, total = 0;
  for (int octave = 0; octave < octaves; ++octave) {
    sum += amplitude * ValueNoise(x, y, seed + octave, period);
    total += amplitude;
    x *= 2;
    y *= 2;
    period *= 2;
    amplitude *= 0.5f;
  }
  // Dividing by the summed amplitudes (0.875 for three octaves) keeps the range of a single
  // octave; at least one octave is needed.
  return sum / total;
}

float Clamp01(float value) {
  return std::clamp(value, 0.0f, 1.0f);
}

float SmoothStep(float edge0, float edge1, float x) {
  // The edges must differ; edge0 above edge1 gives a falling ramp.
  const float t = Clamp01((x - edge0) / (edge1 - edge0));
  return t * t * (3 - 2 * t);
}

}  // namespace vnr5::data
