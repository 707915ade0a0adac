// Pictures drawn by the generator: red, green and blue bytes, rows top-down; plus the colour
// arithmetic and deterministic noise the procedural textures and instruments are painted with.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace vnr5::data {

// A colour with components 0..1 while painting.
struct Rgb {
  float R = 0;
  float G = 0;
  float B = 0;
};

Rgb Mix(Rgb a, Rgb b, float t);
Rgb Scale(Rgb c, float factor);
Rgb Add(Rgb a, Rgb b);
Rgb FromHex(uint32_t rrggbb);

struct Picture {
  int Width = 0;
  int Height = 0;
  // Width * Height pixels of three bytes: red, green, blue, top row first.
  std::vector<uint8_t> Pixels;

  Picture() = default;
  Picture(int width, int height);
  void Set(int x, int y, Rgb c);
  Rgb Get(int x, int y) const;
};

// Paints every pixel from a colour function of the continuous position (pixel centres at +0.5),
// averaging `samples` x `samples` points per pixel for smooth edges.
Picture Paint(int width, int height, int samples, const std::function<Rgb(float x, float y)>& at);

// Deterministic noise: a hash in 0..1 of integer coordinates and a seed, smooth value noise of a
// continuous position, and a sum of octaves. Periodic in x and y with period `period` cells so
// textures tile without seams.
float Hash(int x, int y, int seed);
float ValueNoise(float x, float y, int seed, int period);
float Fractal(float x, float y, int seed, int period, int octaves);

float Clamp01(float value);
float SmoothStep(float edge0, float edge1, float x);

}  // namespace vnr5::data
