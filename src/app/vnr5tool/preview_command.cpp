// vnr5tool preview: pictures of model files drawn by the game's own renderer under its drawing
// rules (body colours by team, colour groups with their textures, translucent parts blended),
// each model seen from above, from the right and from behind and above like the chase camera.
// Ships carry their two rockets. The pictures are for people to judge the models by.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/vnr5tool/commands.h"
#include "app/vnr5tool/json_line.h"
#include "engine/camera.h"
#include "engine/graphics_state.h"
#include "engine/renderer.h"
#include "framework/bitmap.h"
#include "framework/file_names.h"
#include "framework/text.h"
#include "platform/gl/gl_platform.h"
#include "shell/game_flow.h"
#include "world/body.h"
#include "world/wrecks.h"

namespace vnr5::tool {

namespace {

constexpr int32_t kViews = 3;
constexpr double kFieldOfView = 0.5;
// The camera stands this many times the model's reach away.
constexpr double kDistanceFactor = 4.4;

struct PreviewOptions {
  std::string Out;
  int32_t Size = 400;
  std::vector<std::string> Models;
};

// The middle of the box around the body's vertices and the farthest vertex from it, world
// units.
struct Extent {
  Vec3 Middle;
  double Reach = 1;
};

Extent Measure(const Body& body) {
  Vec3 low{1e30f, 1e30f, 1e30f};
  Vec3 high{-1e30f, -1e30f, -1e30f};
  for (const auto& element : body.Elements) {
    for (const auto& v : element.Vertices) {
      low = {std::min(low.x, v.WorldPos.x), std::min(low.y, v.WorldPos.y),
             std::min(low.z, v.WorldPos.z)};
      high = {std::max(high.x, v.WorldPos.x), std::max(high.y, v.WorldPos.y),
              std::max(high.z, v.WorldPos.z)};
    }
  }
  Extent extent;
  if (low.x > high.x) return extent;
  extent.Middle = VecScale(VecAdd(low, high), 0.5);
  for (const auto& element : body.Elements) {
    for (const auto& v : element.Vertices) {
      const double reach = VecLength(VecFromTo(v.WorldPos, extent.Middle));
      extent.Reach = std::max(extent.Reach, reach);
    }
  }
  return extent;
}

// A body made as the game makes it, at the origin, nose along the world's z axis.
std::unique_ptr<Body> LoadBody(const std::string& file, std::string& error) {
  auto body = std::make_unique<Body>();
  if (!body->LoadFromFile(file, &error)) return nullptr;
  if (body->Kind == kKindPlain) body->Colour = kWreckColour;
  if (body->Kind == kKindShip) {
    body->SetTeam(UpperCaseStr(file) == kPlayerShipFile ? kTeamPlayer : kTeamEnemy);
    body->AttachRocket();
    body->AttachRocket();
  }
  body->Position = {0, 0, 0};
  body->Place();
  body->HangRockets();
  for (int32_t r = 0; r < body->AttachedCount && r < kMaxAttached; ++r) {
    if (body->Attached[r]) body->Attached[r]->Place();
  }
  return body;
}

int RunPreview(const PreviewOptions& options) {
  std::error_code made;
  std::filesystem::create_directories(options.Out, made);
  GlGfxPlatform platform;
  const int32_t n = options.Size;
  if (const GfxResult made = InitGraphicsDevice(&platform, n, n, false); made != kGfxOk) {
    std::fprintf(stderr, "vnr5tool preview: no graphics device (%d)\n", static_cast<int>(made));
    return 1;
  }
  const Mat4 projection = PerspectiveFovLH(kFieldOfView, 1.0, 1.0, 100000);
  int status = 0;
  for (const auto& file : options.Models) {
    std::string error;
    std::unique_ptr<Body> body = LoadBody(file, error);
    if (!body) {
      std::fprintf(stderr, "vnr5tool preview: %s\n", error.c_str());
      status = 1;
      continue;
    }
    Bitmap picture(BitmapGroup::Shell);
    picture.Init(kViews * n, n, 4);
    Graphics.BackSurface = &picture;
    const Extent extent = Measure(*body);
    const double d = kDistanceFactor * extent.Reach;
    const Vec3 forward = body->Forward;
    const Vec3 up = body->Up;
    const Vec3 left = body->Left;
    const struct {
      Vec3 Eye;
      Vec3 Up;
    } views[kViews] = {
        {VecAdd(extent.Middle, VecScale(up, d)), forward},
        {VecAdd(extent.Middle, VecScale(left, -d)), up},
        {VecAdd(extent.Middle, VecAdd(VecScale(forward, -d * 0.9), VecScale(up, d * 0.35))), up},
    };
    // The picture is written when the last view was presented.
    GfxResult presented = kGfxOk;
    for (int32_t v = 0; v < kViews; ++v) {
      const Mat4 view = LookAtLH(views[v].Eye, extent.Middle, views[v].Up);
      // A fire billboard faces the camera, as the game turns it every frame.
      if (body->Kind == kKindFire) {
        body->Orientation = MatFromTransform(view);
        body->Place();
      }
      presented =
          RenderView({0, 0, n, n}, view, v * n, 0, projection, [&] { body->DrawWithRockets(); });
    }
    const std::string name = SplitFileName(file).Name + ".bmp";
    const std::string path = (std::filesystem::path(options.Out) / name).string();
    if (presented != kGfxOk || !picture.SaveToFile(path)) {
      std::fprintf(stderr, "vnr5tool preview: cannot draw or write \"%s\"\n", path.c_str());
      status = 1;
    } else {
      PrintJsonLine({{"model", JsonText(file)}, {"file", JsonText(path)}});
    }
    body->Release();
  }
  Graphics.BackSurface = nullptr;
  ReleaseGraphicsDevice();
  return status;
}

CommandRunner DefinePreview(CLI::App& command) {
  auto options = std::make_shared<PreviewOptions>();
  command.add_option("--out", options->Out, "folder the pictures are written into")->required();
  command.add_option("--size", options->Size, "side of each view in pixels (default 400)")
      ->check(CLI::Range(16, 4096));
  command.add_option("MODEL", options->Models, "model files, read inside the data folder")
      ->required();
  return [options] { return RunPreview(*options); };
}

}  // namespace

const Command kPreviewCommand = {
    "preview", "draws model files with the game's renderer from three sides", DefinePreview};

}  // namespace vnr5::tool
