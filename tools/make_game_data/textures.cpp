// Procedural textures. Every painter works in pixel units of its own picture; hull textures are
// laid out as u around the hull (the bottom at u = 0 and 1, the top at 0.5) and v from front to
// back, the mapping the models use.
#include "textures.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "effects/flame.h"
#include "effects/flame_frames.h"
#include "pixel_font.h"

namespace vnr5::data {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Fraction(float value) {
  return value - std::floor(value);
}

// Metal plating: rows of panels, every other row shifted by half a panel, with dark seams, a lit
// bevel on one side, rivets along the seams, a few hatches and a fine grain. Returns the light
// factor to multiply the base colour with.
float Plating(float x, float y, float panelWidth, float panelHeight, int seed) {
  const int row = static_cast<int>(std::floor(y / panelHeight));
  const float shifted = x + (row % 2 == 0 ? 0 : panelWidth / 2);
  const int column = static_cast<int>(std::floor(shifted / panelWidth));
  const float px = shifted - static_cast<float>(column) * panelWidth;
  const float py = y - static_cast<float>(row) * panelHeight;
  const float edge = std::min({px, py, panelWidth - px, panelHeight - py});
  float light = 1 + (Hash(column, row, seed) - 0.5f) * 0.12f;
  light += (Fractal(x / 16, y / 16, seed + 3, 1 << 12, 3) - 0.5f) * 0.08f;
  if (Hash(column, row, seed + 1) < 0.12f) {
    // A hatch: a recessed rectangle inside the panel.
    const float inset = std::min({px - 6, py - 6, panelWidth - 6 - px, panelHeight - 6 - py});
    if (std::abs(inset) < 0.8f) light *= 0.72f;
  }
  if (edge > 2.5f && edge < 4.5f) {
    const float along = px < 4.5f || panelWidth - px < 4.5f ? py : px;
    const float spot = std::abs(Fraction(along / 7) - 0.5f) * 7;
    if (spot < 0.9f) light *= 0.7f;
  }
  if (edge < 1.1f) return light * 0.55f;
  if (px < 2.2f || py < 2.2f) light *= 1.06f;
  return light;
}

Rgb Shade(Rgb colour, float light) {
  return Scale(colour, light);
}

float Distance(float x, float y, float cx, float cy) {
  return std::hypot(x - cx, y - cy);
}

// Text from the pixel font at (left, top), `scale` pixels per font pixel; true on a set pixel.
bool TextAt(std::string_view text, float x, float y, float left, float top, int scale) {
  const auto gx = static_cast<int>(std::floor((x - left) / static_cast<float>(scale)));
  const auto gy = static_cast<int>(std::floor((y - top) / static_cast<float>(scale)));
  if (gx < 0 || gy < 0) return false;
  const int index = gx / kGlyphAdvance;
  if (index >= static_cast<int>(text.size())) return false;
  return GlyphPixel(text[static_cast<std::size_t>(index)], gx % kGlyphAdvance, gy);
}

// The game's fire colour at a painted intensity.
Rgb FlameColour(float intensity) {
  const float i = std::clamp(intensity, 0.0f, 255.0f);
  const auto channel = [](double value) {
    return std::clamp(static_cast<float>(value), 0.0f, 255.0f) / 255;
  };
  return {channel(FlameRed(i)), i / 255, channel(FlameBlue(i))};
}

}  // namespace

Picture IndexedPicture::ToPicture() const {
  Picture picture(Width, Height);
  for (int y = 0; y < Height; ++y) {
    for (int x = 0; x < Width; ++x) {
      picture.Set(x, y, Palette[Indices[static_cast<std::size_t>(y * Width + x)]]);
    }
  }
  return picture;
}

Picture HullTexture() {
  const Rgb base = FromHex(0xC4CAD2);
  const Rgb stripe = FromHex(0x1C3A7A);
  return Paint(256, 256, 2, [&](float x, float y) {
    Rgb colour = Shade(base, Plating(x, y, 256.0f / 6, 48, 1));
    // A navy band along each side with a thin white edge.
    for (float side : {64.0f, 192.0f}) {
      const float d = std::abs(x - side);
      if (d < 7) colour = Shade(stripe, 0.9f + 0.1f * Plating(x, y, 256.0f / 6, 48, 1));
      if (d >= 7 && d < 9) colour = FromHex(0xE8ECF0);
    }
    // Soot towards the tail.
    return Scale(colour, 1 - 0.25f * SmoothStep(200, 256, y));
  });
}

Picture CrossEmblemTexture() {
  const Rgb base = FromHex(0xC4CAD2);
  const float cx = 64, cy = 128;
  return Paint(128, 256, 4, [&](float x, float y) {
    const float r = Distance(x, y, cx, cy);
    const float dx = std::abs(x - cx), dy = std::abs(y - cy);
    const bool bar = (dx < 9 && dy < 36) || (dy < 9 && dx < 36);
    const bool barEdge = (dx < 12 && dy < 39) || (dy < 12 && dx < 39);
    if (bar) return Mix(FromHex(0xFFFFFF), FromHex(0xD8DEE8), dy / 40);
    if (barEdge && r < 46) return FromHex(0xC0202A);
    if (r < 46) return Mix(FromHex(0x2850A8), FromHex(0x102050), r / 46);
    if (r < 51) return FromHex(0xF2F4F8);
    if (r < 53) return FromHex(0x202830);
    return Shade(base, Plating(x + 21, y + 8, 256.0f / 6, 48, 1));
  });
}

Picture EngineTexture() {
  return Paint(256, 256, 2, [](float x, float y) {
    const float brushed = Fractal(x / 64, y / 3, 21, 1 << 10, 3);
    Rgb colour = Scale(FromHex(0x6A7078), 0.8f + 0.4f * brushed);
    const float heat = SmoothStep(140, 256, y);
    colour = Mix(colour, FromHex(0x6C4E96), heat * 0.55f);
    colour = Mix(colour, FromHex(0xB88A48), SmoothStep(215, 256, y) * 0.5f);
    for (float band : {36.0f, 92.0f, 150.0f, 198.0f, 236.0f}) {
      const float d = y - band;
      if (d >= 0 && d < 3) colour = Scale(colour, 0.45f);
      if (d >= 3 && d < 5) colour = Scale(colour, 1.3f);
    }
    // Cooling slots around the middle of the shell.
    const float slot = Fraction(x / 32) * 32;
    if (y > 104 && y < 138 && slot > 12 && slot < 20) colour = Scale(colour, 0.3f);
    return colour;
  });
}

Picture GlowTexture() {
  return Paint(128, 128, 4, [](float x, float y) {
    const float r = Distance(x, y, 64, 64) / 64;
    const float angle = std::atan2(y - 64, x - 64);
    Rgb colour = Mix(FromHex(0xFFF8D8), FromHex(0xFFB030), SmoothStep(0.05f, 0.45f, r));
    colour = Mix(colour, FromHex(0xD83810), SmoothStep(0.4f, 0.8f, r));
    colour = Mix(colour, FromHex(0x301008), SmoothStep(0.8f, 1.0f, r));
    // Turbine blades seen through the glow.
    const float blade = Fraction(angle * 14 / (2 * kPi) + r * 0.8f);
    if (r > 0.22f && r < 0.92f && blade < 0.16f) colour = Scale(colour, 0.62f);
    return colour;
  });
}

Picture CanopyTexture() {
  return Paint(128, 128, 4, [](float x, float y) {
    Rgb colour = Mix(FromHex(0x2A5A8C), FromHex(0x0C1C34), y / 128);
    colour = Mix(colour, FromHex(0x5AA0D0), 0.35f * (1 - std::abs(x - 64) / 64));
    const float streak = Fraction((x + y * 0.7f) / 80);
    if (streak < 0.07f) colour = Add(colour, {0.35f, 0.38f, 0.4f});
    if (streak > 0.12f && streak < 0.15f) colour = Add(colour, {0.18f, 0.2f, 0.22f});
    // The frame: two bows across the glass and its rim.
    for (float bow : {46.0f, 90.0f}) {
      if (std::abs(y - bow) < 2.5f) colour = FromHex(0x9098A4);
    }
    if (x < 3 || x > 125) colour = FromHex(0x9098A4);
    return colour;
  });
}

IndexedPicture EnemyHullTexture() {
  // Indices 0..191 are a ramp of purplish gunmetal, 192..255 a ramp of red for the markings.
  IndexedPicture picture;
  picture.Width = picture.Height = 256;
  for (int i = 0; i < 192; ++i) {
    const float t = static_cast<float>(i) / 191;
    picture.Palette[static_cast<std::size_t>(i)] =
        t < 0.5f ? Mix(FromHex(0x0E0C12), FromHex(0x5A5264), t * 2)
                 : Mix(FromHex(0x5A5264), FromHex(0xC8C0D0), (t - 0.5f) * 2);
  }
  for (int i = 0; i < 64; ++i) {
    picture.Palette[static_cast<std::size_t>(192 + i)] =
        Mix(FromHex(0x300404), FromHex(0xF04828), static_cast<float>(i) / 63);
  }
  const Picture shade = Paint(256, 256, 2, [](float x, float y) {
    // Panels on a slanted grid for a harder, angular look.
    const float light = Plating(x + y * 0.35f, y, 48, 40, 7);
    const bool marking = std::abs(x - 64) < 5 || std::abs(x - 192) < 5 ||
                         (y < 34 && std::abs(Fraction((x + y) / 24) - 0.5f) < 0.2f);
    // The red channel says "marking", the green one carries the light.
    return Rgb{marking ? 1.0f : 0.0f, std::clamp(light * 0.5f, 0.0f, 1.0f), 0};
  });
  picture.Indices.resize(static_cast<std::size_t>(256 * 256));
  for (int y = 0; y < 256; ++y) {
    for (int x = 0; x < 256; ++x) {
      const Rgb s = shade.Get(x, y);
      const float light = std::clamp(s.G * 2, 0.0f, 1.4f) / 1.4f;
      const int index = s.R > 0.5f
                            ? 192 + static_cast<int>(light * 63)
                            : static_cast<int>(std::lround(0.25f * 191 + light * 0.5f * 191));
      picture.Indices[static_cast<std::size_t>(y * 256 + x)] = static_cast<uint8_t>(index);
    }
  }
  return picture;
}

Picture EnemyMarkTexture() {
  const Rgb base = FromHex(0x4A4454);
  return Paint(128, 256, 4, [&](float x, float y) {
    Rgb colour = Shade(base, Plating(x + y * 0.35f, y, 48, 40, 7));
    // A red arrowhead pointing forward with a black claw cut into it.
    const float cx = 64, top = 40, bottom = 150;
    const float half = (y - top) / (bottom - top) * 48;
    if (y > top && y < bottom && std::abs(x - cx) < half) {
      colour = Mix(FromHex(0xF04828), FromHex(0x801008), (y - top) / (bottom - top));
      const float claw = Fraction((x - cx + y * 0.6f) / 26);
      if (y > top + 40 && claw < 0.22f) colour = FromHex(0x141018);
    }
    if (TextAt("2109", x, y, cx - TextWidth("2109", 4) / 2.0f, 176, 4)) colour = FromHex(0xDCD6E2);
    return colour;
  });
}

Picture RocketTexture() {
  return Paint(128, 256, 2, [](float x, float y) {
    Rgb colour = Scale(FromHex(0xEEF0F2), 0.92f + 0.08f * Fractal(x / 16, y / 16, 31, 1 << 8, 2));
    for (float band : {30.0f, 120.0f, 236.0f}) {
      if (y >= band && y < band + 5) colour = FromHex(0x202428);
    }
    if (y > 40 && y < 52) {
      colour = Fraction((x + y) / 16) < 0.5f ? FromHex(0xF0C020) : FromHex(0x181818);
    }
    // Stencilled lines along both sides.
    for (float side : {32.0f, 96.0f}) {
      if (std::abs(x - side) < 1.5f && y > 140 && y < 220 && Fraction(y / 12) < 0.7f) {
        colour = FromHex(0x303438);
      }
    }
    return colour;
  });
}

Picture FinTexture() {
  return Paint(64, 64, 4, [](float x, float y) {
    const Rgb light = FromHex(0xF0F0F0);
    if (Fraction((x - y) / 32) < 0.18f) return FromHex(0x383838);
    return Scale(light, 0.9f + 0.1f * y / 64);
  });
}

Picture FlameTexture() {
  // A burst like the game's own flame frames, so the square looks right before the first frame.
  constexpr float kCentre = kFlameFrameSize / 2;
  return Paint(kFlameFrameSize, kFlameFrameSize, 2, [](float x, float y) {
    const float r = Distance(x, y, kCentre, kCentre) / 150;
    const float angle = std::atan2(y - kCentre, x - kCentre);
    const float ragged = Fractal((angle + kPi) / (2 * kPi) * 12, r * 4, 41, 12, 4);
    const float intensity = (1 - std::pow(r, 1.4f)) * 255 + (ragged - 0.5f) * 150;
    return FlameColour(intensity);
  });
}

}  // namespace vnr5::data
