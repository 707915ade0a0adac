// Body: every body in the playing space (ships, rockets, fire billboards, wreck pieces, other
// models). A body owns its shape elements, its particle emitters, its flame effect and the
// rockets hanging under it; other bodies are named by slot number (1..260), never by reference.
// Positions and axes are world space unless a field says model space; angles are radians.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "effects/flame_frames.h"
#include "engine/gfx_device.h"
#include "engine/shape_element.h"
#include "engine/vec_math.h"
#include "world/particle_counts.h"
#include "world/world_config.h"

namespace vnr5 {

class Camera;
class Smoke;
class ByteStream;

// Values of Body::Kind.
inline constexpr int32_t kKindShip = 1;
inline constexpr int32_t kKindRocket = 2;
inline constexpr int32_t kKindFire = 3;
inline constexpr int32_t kKindPlain = 4;

// Values of Body::Team.
inline constexpr int32_t kTeamNone = 0;
inline constexpr int32_t kTeamPlayer = 1;
inline constexpr int32_t kTeamEnemy = 2;

// Values of Body::Level, the pilot level and the row of the pilot tuning table: the enemies'
// Easy pilot, their usual one, and the player's side.
inline constexpr int32_t kLevelEnemyEasy = 1;
inline constexpr int32_t kLevelEnemy = 2;
inline constexpr int32_t kLevelPlayer = 3;

// Mount layout codes of ships (Body::ModelCode).
inline constexpr int32_t kMountsDefault = 0;
inline constexpr int32_t kMountsCross = 2108;
inline constexpr int32_t kMounts2109 = 2109;

inline constexpr std::size_t kBodyNameMax = 50;

class Body {
 public:
  Body();
  ~Body();
  Body(Body&&) noexcept;
  Body& operator=(Body&&) noexcept;
  Body(const Body&) = delete;
  Body& operator=(const Body&) = delete;

  // Slot number 1..260 while listed; -1 from Setup until the world list takes the body.
  int32_t Index = 0;
  std::string Name;  // at most kBodyNameMax characters
  int32_t Kind = 0;  // kKindShip .. kKindPlain
  std::vector<ShapeElement> Elements;
  Vec3 Velocity;  // one step moves the body by Velocity x TimeStep
  // Euler angles added in the body's own frame at every step (only wreck pieces spin).
  Vec3 Spin;
  Vec3 Position;     // of the model origin
  Vec3 UpBase;       // model space
  Vec3 Up;           // Orientation x UpBase
  Vec3 ForwardBase;  // model space
  Vec3 Forward;      // Orientation x ForwardBase
  Vec3 LeftBase;     // model space
  Vec3 Left;         // Orientation x LeftBase
  double Speed = 0;  // as last set by the speed operations
  // Size factor: the model was scaled by it at load; muzzles, exhaust and particles follow it.
  double Scale = 0;
  Vec3 InitialAngles;  // Euler angles of the orientation Setup gives
  Mat3 Orientation;    // model space to world space: world = Orientation x model + Position
  double MaxSpeed = 0;
  // Colour of untextured elements (red in bits 16..23) and of the map marker (red in the low
  // byte).
  uint32_t Colour = 0;
  double Radius = 0;           // size used by the hit test
  int32_t Health = 0;          // never below 0
  int32_t Age = 0;             // steps since set-up or launch
  int32_t LifeSpan = 0;        // finished once LifeSpan > 0 and Age > LifeSpan; 0 = no limit
  bool Flyer = false;          // the velocity follows Forward
  bool Piloted = false;        // the pilot steers this body
  int32_t FlameCountdown = 0;  // flame frames left to show (fire bodies)
  Vec3 FlameAngles;            // turn applied to a fire billboard after it faces the camera
  GfxFillMode FillMode = GfxFillMode::Solid;
  GfxShadeMode ShadeMode = GfxShadeMode::Smooth;
  GfxCullMode CullMode = GfxCullMode::Clockwise;
  // Material of textured elements; nothing fills it, so it stays all zero.
  GfxMaterial Material;
  int32_t AttachedCount = 0;                                 // rockets hanging under the ship
  std::array<std::unique_ptr<Body>, kMaxAttached> Attached;  // Attached[0] is rocket 1
  std::unique_ptr<Smoke> Gun;                                // gun tracers of a ship
  std::unique_ptr<Smoke> Exhaust;  // engine of ships and rockets, smoke of wreck pieces
  Vec3 ExhaustOffset;              // exhaust origin minus Position, recomputed every step
  Vec3 Muzzle1;                    // gun muzzles minus Position, recomputed every step
  Vec3 Muzzle2;
  bool Trigger = false;                  // the pilot wants the gun to fire
  std::optional<FlameSize> Flame;        // flame picture size of a fire body
  std::array<Vec3, kMountCount> Mounts;  // rocket mount points, model space; Mounts[0] is mount 1
  bool Launched = false;                 // false while a rocket hangs under its ship
  int32_t Team = kTeamNone;
  bool AimOk = false;          // the target lies inside the aiming cone
  int32_t Target = 0;          // slot of the pursued body; 0 = never had one, -1 = dropped
  int32_t EvadeCountdown = 0;  // steps of neither looking for nor pursuing targets
  int32_t Level = 0;           // pilot level (kLevel*); a rocket carries its ship's level
  int32_t RocketCooldown = 0;  // steps before the pilot may launch another rocket
  double TargetDistance = 0;
  Vec3 AimOffset;     // aiming error an enemy rocket adds to the target position
  int32_t Owner = 0;  // slot of the ship that carries or launched this rocket
  // Ships: mount layout code (kMountsDefault, kMountsCross, kMounts2109); rockets: their row of
  // the pilot tuning table.
  int32_t ModelCode = 0;
  int32_t Dead = 0;  // 1 after a destroyed ship has turned into fire

  int32_t ElementCount() const { return static_cast<int32_t>(Elements.size()); }

  // Gives the fields of a kind their defaults and drops the elements; fields it does not name
  // (position, velocity, age, team, ...) keep their values.
  void Setup(int32_t kind, const std::string& name);
  // Team and the colour that goes with it.
  void SetTeam(int32_t team);
  // ModelCode := code and the mount points of that layout.
  void UpdateMounts(int32_t code);
  // Frees the gun and exhaust emitters and the flame effect.
  void ReleaseEmitters();
  // Frees everything the body owns: staging data, elements, emitters, hanging rockets.
  void Release();

  // Loads a model file from the current folder and sets the body up for the kind its name
  // gives. False when the file is missing or the model cannot be used; the body is then left as
  // freshly created and `error` (when given) says why.
  bool LoadFromFile(const std::string& fileName, std::string* error = nullptr);
  // The same from a stream positioned at the start of a model file's payload.
  bool LoadFromStream(ByteStream& stream, std::string* error = nullptr);

  // Flight: world axes from the orientation; speeds along Forward, capped at MaxSpeed.
  void UpdateAxes();
  void SetSpeed(double speed);
  void ChangeSpeed(double delta);
  void AlignVelocity();
  // A turn in the body's own frame by Euler angles, then UpdateAxes.
  void RotateBy(Vec3 angles);

  // Flight (flight.cpp). One turn step of a turn key 1..6, or that share of it; other numbers do
  // nothing.
  void ApplyTurnKey(int32_t key, float share = 1.0f);
  // Every turn key the player holds, by its share, in the order 1..6.
  void ApplyHeldTurnKeys();
  // One step of motion along Velocity, then KeepInWorld.
  void Move();
  // Outside the world box a ship turns back towards the middle; any other body is finished.
  void KeepInWorld();
  // World axes, vertices and muzzles from the current orientation; a flyer's velocity follows
  // the new nose.
  void Place();

  // Pilot (pilot.cpp). One pilot step of a ship or a launched rocket.
  void Pilot();
  // Distance to the target body; -1 without a target or when its slot is empty.
  double TargetRange() const;
  // One steering step towards the body in the target slot; nothing when the slot is empty.
  void Pursue();
  // Forgets the target and stops firing; a piloted body goes to top speed.
  void DropTarget();
  // Veers 30 degrees to the left about the body's up axis.
  void Evade();

  // World positions of all vertices from Orientation and Position; gun muzzle offsets.
  void TransformVertices();
  // Face normals from the world positions.
  void ComputeFaceNormals();
  // Staging data for every element that has none; FreeBuffers drops it.
  void AllocateBuffers();
  void FreeBuffers();
  // Draws every element through Graphics.Device with the current view, then the engine and gun
  // particles (body_draw.cpp). Buffers live for this call only; the first failing device call
  // ends the body's drawing and its result is returned.
  GfxResult Draw();
  // Draw, then the rockets hanging under the body in the order they were attached.
  void DrawWithRockets();
  // The emitters of the body's kind (ships: gun and engine; rockets: engine; plain bodies:
  // smoke; fire: none), replacing any the body has.
  void CreateEmitters();

  // Weapons (weapons*.cpp). Builds a rocket for the ship's Level and hangs it under the ship;
  // a ship carries two at most, a third is thrown away.
  void AttachRocket();
  // The rockets hanging under the ship take its orientation, rolled, at their mounts.
  void HangRockets();
  // Sends the rocket attached last into the world at its top speed along the ship's nose.
  void LaunchRocket();
  // The pilot step of a launched rocket (with the pilot, pilot.cpp): takes the nearest ship in
  // its cone (never its launcher) and chases it; ends itself when the target's slot empties.
  void HomeRocket();
  // A launched ship or rocket touching a ship deals it a blow; a rocket that hits is finished.
  void TestCollision();
  // The emitter stage of a step: the gun aimed along the nose from both muzzles, the exhaust or
  // smoke placed and aimed, both updated; then the collision test of a launched ship or rocket.
  void UpdateEmitters();

  // Wrecks and fire (wrecks*.cpp). Turns the body, normally a destroyed ship, into a fire
  // billboard in its slot; the player's ship turning into fire loses the game.
  void BecomeFire();
  // The fire stage of a step: the billboard faces `camera`, turns by FlameAngles and shows the
  // flame frame of its countdown.
  void StepFire(const Camera& camera);

  // One simulation step of the body and of the rockets hanging under it; fire billboards turn
  // to `camera`.
  void Step(Camera& camera);
};

}  // namespace vnr5
