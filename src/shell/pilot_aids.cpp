// Drawing the pilot aids.
#include "shell/pilot_aids.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/gfx_calls.h"
#include "engine/graphics_state.h"
#include "engine/line_batch.h"
#include "engine/star_field.h"
#include "engine/vector_font.h"
#include "engine/view_projection.h"
#include "shell/aid_sizes.h"
#include "shell/ship_numbers.h"
#include "shell/target_marks.h"
#include "world/body.h"
#include "world/flight.h"
#include "world/game_state.h"
#include "world/gun_aim.h"
#include "world/world_list.h"

namespace vnr5 {

namespace {

// Dust streaks show the viewed ship's move over this many steps.
constexpr double kDustStreakSteps = 1;
// Sizes of the aim cross and the lead diamond (pixels of the start-size view).
constexpr double kAimSize = 9;
constexpr double kAimGap = 3;
constexpr double kLeadSize = 6;
constexpr GfxColor kAimColor{0.35f, 1.0f, 0.45f, 1};
constexpr GfxColor kLeadColor{1.0f, 0.9f, 0.3f, 1};
constexpr GfxColor kShipTextColor{0.85f, 0.95f, 1.0f, 1};

// A map colour (red in the low byte) as a device colour.
GfxColor FromMapColor(uint32_t c) {
  return {(c & 0xFF) / 255.0f, ((c >> 8) & 0xFF) / 255.0f, ((c >> 16) & 0xFF) / 255.0f, 1};
}

Vec3 Pixel(double x, double y) {
  return VecFromDoubles(x, y, 0);
}

void AddSquare(LineBatch& batch, double x, double y, double half) {
  const Vec3 corners[4] = {Pixel(x - half, y - half), Pixel(x + half, y - half),
                           Pixel(x + half, y + half), Pixel(x - half, y + half)};
  for (int i = 0; i < 4; ++i) batch.Add(corners[i], corners[(i + 1) % 4]);
}

// The batch of one colour, made when first asked for.
LineBatch& BatchOf(std::vector<std::pair<uint32_t, LineBatch>>& batches, uint32_t color) {
  for (auto& [c, batch] : batches) {
    if (c == color) return batch;
  }
  return batches.emplace_back(color, LineBatch()).second;
}

// The arrow as a solid triangle: a fan of lines from the tip to every half pixel across the base.
void AddArrow(LineBatch& batch, const EdgeArrow& a) {
  const double backX = a.X - a.DirectionX * a.Length;
  const double backY = a.Y - a.DirectionY * a.Length;
  // Across the direction, the base's whole width.
  const double acrossX = -a.DirectionY * a.Width;
  const double acrossY = a.DirectionX * a.Width;
  const Vec3 tip = Pixel(a.X, a.Y);
  const int steps = std::max(1, static_cast<int>(std::ceil(a.Width * 2)));
  for (int i = 0; i <= steps; ++i) {
    const double share = static_cast<double>(i) / steps - 0.5;
    batch.Add(tip, Pixel(backX + acrossX * share, backY + acrossY * share));
  }
  batch.Add(Pixel(backX - acrossX * 0.5, backY - acrossY * 0.5),
            Pixel(backX + acrossX * 0.5, backY + acrossY * 0.5));
}

void AddDistanceText(LineBatch& batch, double distance, const ViewRect& label) {
  AddVectorText(batch, DistanceText(distance), label.Left, label.Top, label.Bottom - label.Top);
}

void AddTargetMarks(const TargetMarks& marks, double scale,
                    std::vector<std::pair<uint32_t, LineBatch>>& out) {
  for (const TargetBox& box : marks.Boxes) {
    const Body* body = World.At(box.Slot);
    LineBatch& batch = BatchOf(out, body->Colour);
    AddSquare(batch, box.X, box.Y, box.HalfSize);
    if (box.Nearest) AddSquare(batch, box.X, box.Y, box.HalfSize + kNearestGap * scale);
    if (box.Label) AddDistanceText(batch, box.Distance, *box.Label);
  }
  if (marks.Arrow) {
    LineBatch& batch = BatchOf(out, World.At(marks.NearestSlot)->Colour);
    AddArrow(batch, *marks.Arrow);
    AddDistanceText(batch, marks.Arrow->Distance, marks.Arrow->Label);
  }
}

void AddAimCross(LineBatch& batch, const ViewPoint& p, double scale) {
  if (!p.InFront) return;
  const double size = kAimSize * scale, gap = kAimGap * scale;
  batch.Add(Pixel(p.X - size, p.Y), Pixel(p.X - gap, p.Y));
  batch.Add(Pixel(p.X + gap, p.Y), Pixel(p.X + size, p.Y));
  batch.Add(Pixel(p.X, p.Y - size), Pixel(p.X, p.Y - gap));
  batch.Add(Pixel(p.X, p.Y + gap), Pixel(p.X, p.Y + size));
}

// The lead diamond, and a line to it from the enemy's own place.
void AddLead(LineBatch& batch, const ViewPoint& lead, const ViewPoint& enemy, double scale) {
  if (!lead.InFront) return;
  const double size = kLeadSize * scale;
  const Vec3 corners[4] = {Pixel(lead.X, lead.Y - size), Pixel(lead.X + size, lead.Y),
                           Pixel(lead.X, lead.Y + size), Pixel(lead.X - size, lead.Y)};
  for (int i = 0; i < 4; ++i) batch.Add(corners[i], corners[(i + 1) % 4]);
  if (enemy.InFront) batch.Add(Pixel(enemy.X, enemy.Y), Pixel(lead.X, lead.Y));
}

void AddShipNumbers(LineBatch& batch, const ShipNumbers& numbers) {
  for (std::size_t i = 0; i < numbers.Lines.size(); ++i) {
    const std::string& line = numbers.Lines[i];
    const double x = numbers.RightAligned
                         ? numbers.Block.Right - VectorTextWidth(line.size(), numbers.TextHeight)
                         : numbers.Block.Left;
    AddVectorText(batch, line, x, numbers.Block.Top + i * numbers.LineStep, numbers.TextHeight);
  }
}

// Everything drawn in view pixels over the main view; the first failing call ends it and its
// result is returned.
GfxResult DrawMainViewMarks(GfxDevice& device, const Body& viewed, const Mat4& view,
                            const Mat4& projection) {
  const int32_t width = Graphics.SourceRect.Width();
  const int32_t height = Graphics.SourceRect.Height();
  const double scale = AidScale(height);
  const std::optional<ViewRect> shipBox = BodyBoxInView(viewed, view, projection, width, height);
  const ShipNumbers shipNumbers = PlaceShipNumbers(viewed, shipBox, width, height);
  // The distances keep clear of the ship, its numbers and, in Play, the aim cross.
  std::vector<ViewRect> keepClear{shipNumbers.Block};
  if (shipBox) keepClear.push_back(*shipBox);
  const ViewPoint aimPoint = ProjectToView(GunAimPoint(viewed), view, projection, width, height);
  if (!Game.ShowView && aimPoint.InFront) {
    keepClear.push_back(SquareAround(aimPoint.X, aimPoint.Y, kAimSize * scale));
  }
  const TargetMarks marks = FindTargetMarks(viewed, view, projection, width, height, keepClear);
  std::vector<std::pair<uint32_t, LineBatch>> enemyBatches;
  AddTargetMarks(marks, scale, enemyBatches);
  LineBatch aim;
  LineBatch lead;
  if (!Game.ShowView) {
    AddAimCross(aim, aimPoint, scale);
    const Body* nearest = World.At(marks.NearestSlot);
    if (nearest && VecLength(VecFromTo(nearest->Position, viewed.Position)) <= GunReach(viewed)) {
      if (const auto point = LeadPoint(viewed, *nearest)) {
        AddLead(lead, ProjectToView(*point, view, projection, width, height),
                ProjectToView(nearest->Position, view, projection, width, height), scale);
      }
    }
  }
  LineBatch numbers;
  AddShipNumbers(numbers, shipNumbers);

  GfxCalls calls;
  bool ok =
      calls.Ok(device.SetDepthTest(false)) &&
      calls.Ok(device.SetTransform(GfxTransformKind::View, kIdentityTransform)) &&
      calls.Ok(device.SetTransform(GfxTransformKind::Projection, PixelProjection(width, height)));
  for (const auto& [color, batch] : enemyBatches) {
    ok = ok && calls.Ok(batch.Draw(device, FromMapColor(color)));
  }
  ok = ok && calls.Ok(aim.Draw(device, kAimColor)) && calls.Ok(lead.Draw(device, kLeadColor)) &&
       calls.Ok(numbers.Draw(device, kShipTextColor));
  // Depth testing goes back on even after a failure; the failure's result is the one returned.
  const GfxResult restored = device.SetDepthTest(true);
  return calls.Result != kGfxOk ? calls.Result : restored;
}

}  // namespace

GfxResult DrawPilotAids(AidView where, const Mat4& view, const Mat4& projection) {
  GfxDevice* device = Graphics.Device;
  if (!device) return kGfxOk;
  const Body* viewed = World.At(PlayerIndex);
  if (viewed && viewed->Dead != 0) viewed = nullptr;
  const Vec3 motion = viewed ? VecScale(viewed->Velocity, TimeStep * kDustStreakSteps) : Vec3{};
  GfxCalls calls;
  if (!calls.Ok(DrawStars(*device, view, projection)) ||
      !calls.Ok(DrawDust(*device, view, projection, motion))) {
    return calls.Result;
  }
  if (where != AidView::Main || !viewed) return kGfxOk;
  return DrawMainViewMarks(*device, *viewed, view, projection);
}

}  // namespace vnr5
