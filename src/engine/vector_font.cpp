// The line font's glyphs, on a grid 4 wide and 6 tall with y down.
#include "engine/vector_font.h"

#include <array>
#include <cstdint>

namespace vnr5 {

namespace {

// Turns text into line segments. AddVectorText finds each character's strokes in a constant table
// through GlyphOf, scales them from the grid to the wanted height and adds them to the caller's
// batch at z 0. VectorTextWidth uses the same advance, so its result matches the room the text
// takes.
constexpr double kGridHeight = 6;
// A character's advance in grid units: its 4 and a gap of 2.
constexpr double kAdvance = 6;

struct Stroke {
  int8_t X0, Y0, X1, Y1;
};

// Count tells how many of the six places are strokes; the rest are zero-filled and must not be
// drawn, so it has to change with the list.
struct Glyph {
  char Character;
  std::array<Stroke, 6> Strokes;
  int Count;
};

constexpr std::array<Glyph, 14> kGlyphs{{
    {'0', {{{0, 0, 4, 0}, {4, 0, 4, 6}, {4, 6, 0, 6}, {0, 6, 0, 0}}}, 4},
    {'1', {{{2, 0, 2, 6}, {1, 1, 2, 0}}}, 2},
    {'2', {{{0, 0, 4, 0}, {4, 0, 4, 3}, {4, 3, 0, 3}, {0, 3, 0, 6}, {0, 6, 4, 6}}}, 5},
    {'3', {{{0, 0, 4, 0}, {4, 0, 4, 6}, {4, 6, 0, 6}, {1, 3, 4, 3}}}, 4},
    {'4', {{{0, 0, 0, 3}, {0, 3, 4, 3}, {4, 0, 4, 6}}}, 3},
    {'5', {{{4, 0, 0, 0}, {0, 0, 0, 3}, {0, 3, 4, 3}, {4, 3, 4, 6}, {4, 6, 0, 6}}}, 5},
    {'6', {{{4, 0, 0, 0}, {0, 0, 0, 6}, {0, 6, 4, 6}, {4, 6, 4, 3}, {4, 3, 0, 3}}}, 5},
    {'7', {{{0, 0, 4, 0}, {4, 0, 1, 6}}}, 2},
    {'8', {{{0, 0, 4, 0}, {4, 0, 4, 6}, {4, 6, 0, 6}, {0, 6, 0, 0}, {0, 3, 4, 3}}}, 5},
    {'9', {{{4, 3, 0, 3}, {0, 3, 0, 0}, {0, 0, 4, 0}, {4, 0, 4, 6}, {4, 6, 0, 6}}}, 5},
    {'H', {{{0, 0, 0, 6}, {4, 0, 4, 6}, {0, 3, 4, 3}}}, 3},
    {'R', {{{0, 6, 0, 0}, {0, 0, 4, 0}, {4, 0, 4, 3}, {4, 3, 0, 3}, {1, 3, 4, 6}}}, 5},
    {'-', {{{1, 3, 3, 3}}}, 1},
    {' ', {}, 0},
}};

// The match is exact, so a lower-case 'h' gives null. A space is found, but with no strokes.
const Glyph* GlyphOf(char c) {
  for (const Glyph& glyph : kGlyphs) {
    if (glyph.Character == c) return &glyph;
  }
  return nullptr;
}

}  // namespace

// Three characters at height 12 take 3 * 6 * 12 / 6 = 36, the last 4 of them gap.
double VectorTextWidth(std::size_t count, double height) {
  return static_cast<double>(count) * kAdvance * height / kGridHeight;
}

void AddVectorText(LineBatch& batch, std::string_view text, double x, double y, double height) {
  // At height 12 a unit is 2, so the upright of a '1' placed at (10, 20) runs from (14, 20) to
  // (14, 32).
  const double unit = height / kGridHeight;
  for (const char c : text) {
    if (const Glyph* glyph = GlyphOf(c)) {
      for (int i = 0; i < glyph->Count; ++i) {
        const Stroke& s = glyph->Strokes[i];
        batch.Add(VecFromDoubles(x + s.X0 * unit, y + s.Y0 * unit, 0),
                  VecFromDoubles(x + s.X1 * unit, y + s.Y1 * unit, 0));
      }
    }
    x += kAdvance * unit;
  }
}

}  // namespace vnr5
