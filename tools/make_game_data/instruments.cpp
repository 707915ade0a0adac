// The speed dial and the medal, painted with the pixel font and supersampled shapes.
#include "instruments.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "pixel_font.h"

namespace vnr5::data {

namespace {

// x of a speed on the dial: 0 at the left edge, kSpeedDialTop at the right edge.
float SpeedX(float speed) {
  return static_cast<float>(kSpeedDialWidth) * speed / kSpeedDialTop;
}

void DrawText(Picture& picture, std::string_view text, int left, int top, Rgb colour) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    for (int y = 0; y < kGlyphHeight; ++y) {
      for (int x = 0; x < kGlyphWidth; ++x) {
        if (GlyphPixel(text[i], x, y)) {
          picture.Set(left + static_cast<int>(i) * kGlyphAdvance + x, top + y, colour);
        }
      }
    }
  }
}

void VerticalLine(Picture& picture, int x, int top, int bottom, Rgb colour) {
  for (int y = top; y <= bottom; ++y) picture.Set(x, y, colour);
}

// Green up to cruising speeds, yellow, then red towards the top of the scale.
Rgb ZoneColour(float speed) {
  if (speed < 160) return Mix(FromHex(0x1E7A34), FromHex(0x3CB04A), speed / 160);
  if (speed < 250) return Mix(FromHex(0xC8B428), FromHex(0xE89020), (speed - 160) / 90);
  return Mix(FromHex(0xE05020), FromHex(0xC01818), (speed - 250) / 80);
}

}  // namespace

Picture SpeedDial() {
  constexpr int w = kSpeedDialWidth, h = kSpeedDialHeight;
  constexpr float bandTop = 56, bandBottom = 66;
  Picture dial = Paint(w, h, 4, [&](float x, float y) {
    Rgb colour = Mix(FromHex(0x1A2230), FromHex(0x06080E), y / h);
    if (y >= bandTop && y < bandBottom) {
      const float speed = x * kSpeedDialTop / w;
      // The band brightens towards its top edge like a lit glass strip.
      colour = Scale(ZoneColour(speed), 0.55f + 0.45f * (bandBottom - y) / (bandBottom - bandTop));
    }
    return colour;
  });
  const Rgb frame = FromHex(0x5A6478);
  for (int x = 0; x < w; ++x) {
    dial.Set(x, 0, frame);
    dial.Set(x, h - 1, frame);
  }
  VerticalLine(dial, 0, 0, h - 1, frame);
  VerticalLine(dial, w - 1, 0, h - 1, frame);

  // Ticks hang from the top: every 10 short, every 50 long and numbered.
  for (int speed = 0; speed <= kSpeedDialTop; speed += 10) {
    const int x = std::min(static_cast<int>(std::lround(SpeedX(static_cast<float>(speed)))), w - 1);
    const bool major = speed % 50 == 0;
    VerticalLine(dial, x, 4, major ? 18 : 11, major ? FromHex(0xE8ECF2) : FromHex(0x8890A0));
    VerticalLine(dial, x, static_cast<int>(bandTop) - (major ? 6 : 3),
                 static_cast<int>(bandTop) - 1, FromHex(0x8890A0));
    if (!major) continue;
    const std::string label = std::to_string(speed);
    const int width = TextWidth(label, 1);
    const int left = std::clamp(x - width / 2, 3, w - 3 - width);
    DrawText(dial, label, left, 22, FromHex(0xE8ECF2));
  }
  DrawText(dial, "KM/H", w - 4 - TextWidth("KM/H", 1), 71, FromHex(0x8890A0));
  DrawText(dial, "SPEED", 4, 71, FromHex(0x8890A0));
  return dial;
}

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The height of the medal's relief at (x, y) relative to its centre, radius 1: a domed disc with
// a raised rim and a raised five-pointed star.
float MedalRelief(float x, float y) {
  const float r = std::hypot(x, y);
  if (r > 1) return -1;
  float height = 0.25f * (1 - r * r);
  if (r > 0.84f) height += 0.18f * SmoothStep(0.84f, 0.9f, r) * (1 - SmoothStep(0.95f, 1.0f, r));
  // The star: straight edges from each outer point (radius 0.64) to the inner corners (0.27).
  constexpr float outer = 0.64f, inner = 0.27f, half = kPi / 5;
  const float angle = std::atan2(x, -y);
  const float phi = std::abs(std::fmod(angle + 2 * kPi + half, 2 * half) - half);
  const float edge =
      outer * inner * std::sin(half) /
      (inner * std::sin(half) * std::cos(phi) + (outer - inner * std::cos(half)) * std::sin(phi));
  if (r < edge) height += 0.3f * (1 - r / edge) + 0.05f;
  return height;
}

Rgb MedalDisc(float x, float y) {
  constexpr float d = 0.01f;
  const float h = MedalRelief(x, y);
  const float gx = (MedalRelief(x + d, y) - MedalRelief(x - d, y)) / (2 * d);
  const float gy = (MedalRelief(x, y + d) - MedalRelief(x, y - d)) / (2 * d);
  const float nx = -gx, ny = -gy, nz = 1;
  const float length = std::sqrt(nx * nx + ny * ny + nz * nz);
  // Light from the upper left and in front.
  const float lx = -0.5f, ly = -0.6f, lz = 0.62f;
  const float diffuse = std::max(0.0f, (nx * lx + ny * ly + nz * lz) / length);
  const float specular = std::pow(std::max(0.0f, diffuse), 24.0f);
  const Rgb gold = Mix(FromHex(0x7A5410), FromHex(0xF2C850), diffuse);
  return Add(Scale(gold, 0.85f + 0.3f * h), Scale(FromHex(0xFFF4D0), specular * 0.8f));
}

Rgb Ribbon(float x, float y) {
  // Two straps from the top corners meeting behind the medal, striped blue, white and red.
  const float cx = kMedalWidth / 2.0f;
  for (float side : {-1.0f, 1.0f}) {
    const float topX = cx + side * 30;
    const float bottomX = cx + side * 6;
    const float along = y / 70;
    const float centre = topX + (bottomX - topX) * along;
    const float across = (x - centre) * side / 15;
    if (along >= 0 && along <= 1 && std::abs(across) < 1) {
      const float stripe = (across + 1) / 2;
      Rgb colour = stripe < 0.34f   ? FromHex(0x1E3C8C)
                   : stripe < 0.66f ? FromHex(0xF0F0F0)
                                    : FromHex(0xC02020);
      return Scale(colour, 0.75f + 0.25f * (1 - std::abs(across)));
    }
  }
  return {};
}

}  // namespace

Picture Medal() {
  const float cx = kMedalWidth / 2.0f, cy = 84, radius = 44;
  return Paint(kMedalWidth, kMedalHeight, 4, [&](float x, float y) {
    const float mx = (x - cx) / radius, my = (y - cy) / radius;
    if (mx * mx + my * my <= 1) return MedalDisc(mx, my);
    // The ring that holds the medal to the ribbon.
    const float ring = std::hypot(x - cx, y - (cy - radius - 2));
    if (ring > 4 && ring < 7.5f) return FromHex(0xC89A30);
    return Ribbon(x, y);
  });
}

}  // namespace vnr5::data
