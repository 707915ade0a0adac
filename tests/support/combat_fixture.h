// A small battle for weapon, wreck and fire tests: an empty world, the rocket model written into
// a fresh current folder, wreck and fire templates built in code, a recording graphics device and
// every sound event written down. Ships are plain boxes made in code.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "effects/flame_frames.h"
#include "effects/smoke.h"
#include "engine/gfx_null_device.h"
#include "engine/graphics_state.h"
#include "engine/random.h"
#include "engine/textures.h"
#include "framework/message_box.h"
#include "shell/program_state.h"
#include "support/current_folder.h"
#include "support/model_writer.h"
#include "support/temp_folder.h"
#include "world/body.h"
#include "world/game_state.h"
#include "world/model_templates.h"
#include "world/needed_models.h"
#include "world/particle_counts.h"
#include "world/pilot_tuning.h"
#include "world/sound_events.h"
#include "world/weapons.h"
#include "world/world_list.h"

namespace vnr5::testing {

struct HeardSound {
  int Event;
  Vec3 Listener;
  Vec3 Source;
};

inline std::vector<HeardSound>& HeardSounds() {
  static std::vector<HeardSound> heard;
  return heard;
}

inline void HearSound(int event, Vec3 listener, Vec3 source) {
  HeardSounds().push_back({event, listener, source});
}

// A closed box of twelve triangles with the given half sizes, in model space.
inline ShapeElement BoxShape(Vec3 half) {
  ShapeElement element;
  ResizeVertices(element, 8);
  for (int i = 0; i < 8; ++i) {
    const Vec3 corner{(i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y,
                      (i & 4) ? half.z : -half.z};
    element.ModelPos.Set(i, corner);
    element.Vertices[i].WorldPos = corner;
  }
  const int quads[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1},
                           {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
  for (const auto& q : quads) {
    for (const auto& t : {std::array{q[0], q[1], q[2]}, std::array{q[0], q[2], q[3]}}) {
      ShapeFace face;
      face.Index = {t[0] + 1, t[1] + 1, t[2] + 1};
      element.Faces.push_back(face);
    }
  }
  return element;
}

// The rocket model: a box whose first element has two colour groups.
inline TestModel RocketTestModel(int32_t groups = 2) {
  TestModel model;
  model.Name = "R2BODY";
  std::vector<Vec3> points;
  const ShapeElement box = BoxShape({10, 10, 20});
  for (const auto& face : box.Faces) {
    for (const int32_t k : face.Index) points.push_back(box.ModelPos.At(k - 1));
  }
  model.Elements.push_back(ElementOver(points));
  for (int32_t g = 0; g < groups; ++g) {
    model.Elements[0].Groups.push_back(
        {static_cast<uint16_t>(6 * g), 6, static_cast<uint32_t>(0x808080)});
  }
  return model;
}

class CombatTest : public ::testing::Test {
 protected:
  CombatTest() : current_(folder_.File("")) {
    ResetProgramState();
    InitPilotTuning();
    Graphics.Device = &device_;
    Random.Seed = 4242;
    folder_.Write(kRocketModelFile, ModelFileBytes(RocketTestModel()));
    ModelTemplates.WreckTemplate = BoxShape({64, 64, 64});
    ShapeElement fire = BoxShape({100, 100, 1});
    fire.Name = "TEXAM";
    fire.TexSlots.resize(1);
    ModelTemplates.FireTemplate = fire;
    World.Init();
    Particles.SoundEvent = HearSound;
    HeardSounds().clear();
  }
  ~CombatTest() override {
    World.Done();
    ResetProgramState();
  }

  // A ship of the team at `position`, flying along +z, with its gun and engine; not listed.
  static std::unique_ptr<Body> MakeShip(int32_t team, Vec3 position = {}, double radius = 100) {
    auto ship = std::make_unique<Body>();
    ship->Setup(kKindShip, "SHIP2");
    ship->Elements.push_back(BoxShape({200, 60, 200}));
    ship->SetTeam(team);
    ship->Level = team == kTeamPlayer ? 3 : 2;
    ship->Radius = radius;
    const BodyAxes axes = DefaultAxes();
    ship->ForwardBase = axes.Forward;
    ship->UpBase = axes.Up;
    ship->LeftBase = axes.Left;
    ship->Orientation = MatIdentity();
    ship->Position = position;
    ship->UpdateAxes();
    ship->CreateEmitters();
    ship->Place();
    return ship;
  }

  // Lists the body and returns its slot (0 when the world was full).
  static int32_t List(std::unique_ptr<Body> body) {
    int32_t slot = 1;
    while (slot <= kSlotCount && World.At(slot)) ++slot;
    World.Add(body);
    return slot <= kSlotCount ? slot : 0;
  }

  static int32_t ListShip(int32_t team, Vec3 position = {}, double radius = 100) {
    return List(MakeShip(team, position, radius));
  }

  // Fills every empty slot with a plain body.
  static void FillWorld() {
    for (int32_t s = 1; s <= kSlotCount; ++s) {
      if (World.At(s)) continue;
      auto body = std::make_unique<Body>();
      body->Setup(kKindPlain, "filler");
      body->Elements.resize(1);
      World.Add(body);
    }
  }

  static int32_t Occupied() {
    int32_t n = 0;
    for (int32_t s = 1; s <= kSlotCount; ++s) n += World.At(s) != nullptr;
    return n;
  }

  // The listed bodies whose name starts with `prefix`, in slot order.
  static std::vector<const Body*> Named(const std::string& prefix) {
    std::vector<const Body*> found;
    for (int32_t s = 1; s <= kSlotCount; ++s) {
      const Body* body = World.At(s);
      if (body && body->Name.rfind(prefix, 0) == 0) found.push_back(body);
    }
    return found;
  }

  TempFolder folder_;
  CurrentFolder current_;
  RecordingGfxDevice device_;
};

}  // namespace vnr5::testing
