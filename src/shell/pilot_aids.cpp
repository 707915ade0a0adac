// Drawing the pilot aids.
#include "shell/pilot_aids.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/graphics_state.h"
#include "engine/line_batch.h"
#include "engine/star_field.h"
#include "engine/vector_font.h"
#include "engine/view_projection.h"
#include "shell/side_panel.h"
#include "shell/target_marks.h"
#include "shell/view_layout.h"
#include "world/flight.h"
#include "world/game_state.h"
#include "world/gun_aim.h"
#include "world/tialo.h"
#include "world/world_list.h"

namespace vnr5 {

namespace {

// Dust streaks show the viewed ship's move over this many steps.
constexpr double kDustStreakSteps = 1;
// Heights of the numbers (pixels) and the gap of the nearest enemy's second box.
constexpr double kDistanceTextHeight = 9;
constexpr double kShipTextHeight = 14;
constexpr double kNearestGap = 4;
constexpr double kCornerInset = 10;
// Sizes of the aim cross, the lead diamond and the edge arrow (pixels).
constexpr double kAimSize = 9;
constexpr double kAimGap = 3;
constexpr double kLeadSize = 6;
constexpr double kArrowLength = 18;
constexpr double kArrowWidth = 8;
constexpr GfxColorValue kAimColor{0.35f, 1.0f, 0.45f, 1};
constexpr GfxColorValue kLeadColor{1.0f, 0.9f, 0.3f, 1};
constexpr GfxColorValue kShipTextColor{0.85f, 0.95f, 1.0f, 1};

// A map colour (red in the low byte) as a device colour.
GfxColorValue FromMapColor(uint32_t c) {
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

void AddArrow(LineBatch& batch, const EdgeArrow& a) {
  const double backX = a.X - a.DirectionX * kArrowLength;
  const double backY = a.Y - a.DirectionY * kArrowLength;
  // Across the direction, half the width each side.
  const double sideX = -a.DirectionY * kArrowWidth * 0.5;
  const double sideY = a.DirectionX * kArrowWidth * 0.5;
  const Vec3 tip = Pixel(a.X, a.Y);
  const Vec3 left = Pixel(backX + sideX, backY + sideY);
  const Vec3 right = Pixel(backX - sideX, backY - sideY);
  batch.Add(tip, left);
  batch.Add(left, right);
  batch.Add(right, tip);
}

void AddTargetMarks(const TargetMarks& marks, std::vector<std::pair<uint32_t, LineBatch>>& out) {
  for (const TargetBox& box : marks.Boxes) {
    const TTialo* body = World.At(box.Slot);
    LineBatch& batch = BatchOf(out, body->Colour);
    AddSquare(batch, box.X, box.Y, box.HalfSize);
    if (box.Nearest) AddSquare(batch, box.X, box.Y, box.HalfSize + kNearestGap);
    const std::string distance = std::to_string(std::lround(box.Distance));
    const double textWidth = VectorTextWidth(distance.size(), kDistanceTextHeight);
    AddVectorText(batch, distance, box.X - textWidth * 0.5, box.Y + box.HalfSize + kNearestGap + 3,
                  kDistanceTextHeight);
  }
  if (marks.Arrow) AddArrow(BatchOf(out, World.At(marks.NearestSlot)->Colour), *marks.Arrow);
}

void AddAimCross(LineBatch& batch, const ViewPoint& p) {
  if (!p.InFront) return;
  batch.Add(Pixel(p.X - kAimSize, p.Y), Pixel(p.X - kAimGap, p.Y));
  batch.Add(Pixel(p.X + kAimGap, p.Y), Pixel(p.X + kAimSize, p.Y));
  batch.Add(Pixel(p.X, p.Y - kAimSize), Pixel(p.X, p.Y - kAimGap));
  batch.Add(Pixel(p.X, p.Y + kAimGap), Pixel(p.X, p.Y + kAimSize));
}

// The lead diamond, and a line to it from the enemy's own place.
void AddLead(LineBatch& batch, const ViewPoint& lead, const ViewPoint& enemy) {
  if (!lead.InFront) return;
  const Vec3 corners[4] = {Pixel(lead.X, lead.Y - kLeadSize), Pixel(lead.X + kLeadSize, lead.Y),
                           Pixel(lead.X, lead.Y + kLeadSize), Pixel(lead.X - kLeadSize, lead.Y)};
  for (int i = 0; i < 4; ++i) batch.Add(corners[i], corners[(i + 1) % 4]);
  if (enemy.InFront) batch.Add(Pixel(enemy.X, enemy.Y), Pixel(lead.X, lead.Y));
}

// Right-aligned at the view's right edge, the two lines centred on the speed dial beside it.
void AddShipNumbers(LineBatch& batch, const TTialo& ship, int32_t width) {
  const std::string lines[2] = {"H " + std::to_string(ship.Health),
                                "R " + std::to_string(ship.AttachedCount)};
  const double lineStep = kShipTextHeight * 1.5;
  const double dialMiddle =
      Layout.SidePanelY + SidePanel.SpeedDial.Height * 0.5 - Layout.MainOffsetY;
  for (int i = 0; i < 2; ++i) {
    const double x = width - kCornerInset - VectorTextWidth(lines[i].size(), kShipTextHeight);
    const double y = dialMiddle - lineStep + kShipTextHeight * 0.25 + i * lineStep;
    AddVectorText(batch, lines[i], x, y, kShipTextHeight);
  }
}

// Everything drawn in view pixels over the main view.
void DrawMainViewMarks(GfxDevice& device, const TTialo& viewed, const Mat4& view,
                       const Mat4& projection) {
  const int32_t width = Graphics.SourceRect.Width();
  const int32_t height = Graphics.SourceRect.Height();
  const TargetMarks marks = FindTargetMarks(viewed, view, projection, width, height);
  std::vector<std::pair<uint32_t, LineBatch>> enemyBatches;
  AddTargetMarks(marks, enemyBatches);
  LineBatch aim;
  LineBatch lead;
  if (!Game.ShowView) {
    AddAimCross(aim, ProjectToView(GunAimPoint(viewed), view, projection, width, height));
    const TTialo* nearest = World.At(marks.NearestSlot);
    if (nearest && VecLength(VecSub(nearest->Position, viewed.Position)) <= GunReach(viewed)) {
      if (const auto point = LeadPoint(viewed, *nearest)) {
        AddLead(lead, ProjectToView(*point, view, projection, width, height),
                ProjectToView(nearest->Position, view, projection, width, height));
      }
    }
  }
  LineBatch numbers;
  AddShipNumbers(numbers, viewed, width);

  bool ok =
      GfxChecked(device.SetRenderState(GfxRenderState::ZEnable, 0)) &&
      GfxChecked(device.SetTransform(GfxTransformKind::View, kIdentityTransform)) &&
      GfxChecked(device.SetTransform(GfxTransformKind::Projection, PixelProjection(width, height)));
  for (const auto& [color, batch] : enemyBatches) {
    ok = ok && batch.Draw(device, FromMapColor(color)) == kGfxOk;
  }
  ok = ok && aim.Draw(device, kAimColor) == kGfxOk && lead.Draw(device, kLeadColor) == kGfxOk &&
       numbers.Draw(device, kShipTextColor) == kGfxOk;
  // Depth testing goes back on even after a failure; the failure's result is the one kept.
  const GfxResult drawn = Graphics.DxResult;
  if (GfxChecked(device.SetRenderState(GfxRenderState::ZEnable, 1))) Graphics.DxResult = drawn;
}

}  // namespace

void DrawPilotAids(AidView where, const Mat4& view, const Mat4& projection) {
  GfxDevice* device = Graphics.Device;
  if (!device) return;
  const TTialo* viewed = World.At(PlayerIndex);
  if (viewed && viewed->Dead != 0) viewed = nullptr;
  const Vec3 motion = viewed ? VecScale(viewed->Velocity, TimeStep * kDustStreakSteps) : Vec3{};
  if (DrawStars(*device, view, projection) != kGfxOk ||
      DrawDust(*device, view, projection, motion) != kGfxOk) {
    return;
  }
  if (where == AidView::Main && viewed) DrawMainViewMarks(*device, *viewed, view, projection);
}

}  // namespace vnr5
