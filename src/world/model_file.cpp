// Reading a model file (".DES") into a body: the model name decides the kind, each stored shape
// element is placed into model space and its textures are resolved, then the body gets the
// set-up of its kind. The whole file is checked before the body is touched, so a model that
// cannot be used leaves the body as it was.
#include <cmath>
#include <string>
#include <vector>

#include "engine/shape_element.h"
#include "engine/textures.h"
#include "framework/byte_stream.h"
#include "world/body.h"
#include "world/world_config.h"

namespace vnr5 {

namespace {

// Model files store radians; the placement takes degrees.
constexpr double kRadiansToDegrees = 57.29577951308232;
// A stored uniform scale below this does not serve as the radius: the model's box does.
constexpr double kSmallestStoredRadius = 5;
// The blend byte that makes the fire square's first colour group translucent.
constexpr uint32_t kFireBlendFlag = 0x01000000;
// Placed coordinates beyond this (model units) could overflow once scaled and moved.
constexpr float kLargestCoordinate = 1e30f;
// The smallest stored element with its placement: counts, three empty strings, the placement
// and two empty labels.
constexpr int64_t kSmallestElementBytes = 4 + 1 + 1 + 16 + 1 + 36 + 10 + 1 + 1;

struct Placement {
  Vec3 Translation;
  Vec3 Rotation;  // radians
  Vec3 AxisScale;
  double UniformScale = 0;
  std::string Label1;
  std::string Label2;
};

struct StoredModel {
  std::string Name;
  std::vector<ShapeElement> Elements;
  double LastUniformScale = 0;
  std::string LastLabel;
};

// Later matches override earlier ones; names are compared case-sensitively.
int32_t KindFromName(const std::string& name) {
  int32_t kind = kKindPlain;
  if (name.find("SHIP") != std::string::npos) kind = kKindShip;
  if (name.find("TEXAM") != std::string::npos) kind = kKindFire;
  if (name.find("ROCKET") != std::string::npos) kind = kKindRocket;
  if (name.find("R2") != std::string::npos) kind = kKindRocket;
  return kind;
}

bool Fail(std::string* error, const std::string& text) {
  if (error) *error = text;
  return false;
}

bool Finite(Vec3 v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

void ReadVec3(ByteStream& stream, Vec3& v) {
  stream.ReadSingle(v.x);
  stream.ReadSingle(v.y);
  stream.ReadSingle(v.z);
}

bool ReadPlacement(ByteStream& stream, Placement& placement, std::string* error) {
  const std::string cut = "the file ends inside the placement";
  if (!stream.HasLoaded(46)) return Fail(error, cut);
  ReadVec3(stream, placement.Translation);
  ReadVec3(stream, placement.Rotation);
  ReadVec3(stream, placement.AxisScale);
  stream.ReadExtended(placement.UniformScale);
  if (!stream.HasLoadedShortString()) return Fail(error, cut);
  stream.ReadShortString(placement.Label1);
  if (!stream.HasLoadedShortString()) return Fail(error, cut);
  stream.ReadShortString(placement.Label2);
  const bool finite = Finite(placement.Translation) && Finite(placement.Rotation) &&
                      Finite(placement.AxisScale) && std::isfinite(placement.UniformScale);
  if (!finite) return Fail(error, "the placement holds a number that is not finite");
  return true;
}

bool WithinReach(const ShapeElement& element) {
  for (int32_t i = 0; i < element.VertexCount(); ++i) {
    const Vec3 p = element.ModelPos.At(i);
    if (!Finite(p) || std::fabs(p.x) > kLargestCoordinate || std::fabs(p.y) > kLargestCoordinate ||
        std::fabs(p.z) > kLargestCoordinate) {
      return false;
    }
  }
  return true;
}

// Reads and places every element; nothing outside `model` changes.
bool ReadModel(ByteStream& stream, StoredModel& model, std::string* error) {
  if (!stream.HasLoadedShortString()) return Fail(error, "the file ends before the model name");
  stream.ReadShortString(model.Name);
  if (!stream.HasLoaded(4)) return Fail(error, "the file ends before the element count");
  int32_t count = 0;
  stream.ReadInt32(count);
  if (count < 1)
    return Fail(error, "the model has no elements (count " + std::to_string(count) + ")");
  if (count > kMaxModelElements) {
    return Fail(
        error, std::to_string(count) + " elements, more than " + std::to_string(kMaxModelElements));
  }
  if (!stream.HasLoaded(count * kSmallestElementBytes)) {
    return Fail(error, "the file is too short for " + std::to_string(count) + " elements");
  }
  model.Elements.resize(count);
  for (int32_t i = 0; i < count; ++i) {
    const std::string where = "element " + std::to_string(i + 1) + ": ";
    ShapeElement& element = model.Elements[i];
    std::string why;
    Placement placement;
    if (!ReadElement(element, stream, &why) || !ReadPlacement(stream, placement, &why)) {
      return Fail(error, where + why);
    }
    PlaceElement(element, placement.Translation, VecScale(placement.Rotation, kRadiansToDegrees),
                 placement.UniformScale, placement.AxisScale);
    if (!WithinReach(element)) {
      return Fail(error, where + "the placed vertices lie beyond any usable distance");
    }
    model.LastUniformScale = placement.UniformScale;
    model.LastLabel = placement.Label2;
  }
  return true;
}

std::string LoadFailure(int32_t errorCode) {
  switch (errorCode) {
    case kStreamFileNotFound:
    case kStreamPathNotFound:
      return "no such file";
    case kStreamBadEnvelope:
      return "the length field does not fit the file";
    default:
      return "the file cannot be read";
  }
}

}  // namespace

bool Body::LoadFromFile(const std::string& fileName, std::string* error) {
  ByteStream stream;
  stream.LoadFileWithin(fileName, kModelStreamCapacity);
  std::string why;
  const bool loaded = stream.ErrorCode == kStreamOk ? LoadFromStream(stream, &why)
                                                    : Fail(&why, LoadFailure(stream.ErrorCode));
  stream.Done();
  if (!loaded) return Fail(error, fileName + ": " + why);
  return true;
}

bool Body::LoadFromStream(ByteStream& stream, std::string* error) {
  StoredModel model;
  if (!ReadModel(stream, model, error)) return false;

  const int32_t kind = KindFromName(model.Name);
  Setup(kind, model.Name);
  Elements = std::move(model.Elements);
  Radius = model.LastUniformScale;
  for (auto& element : Elements) ResolveTextureNames(element);

  if (Elements[0].TextureNames.find("cross") != std::string::npos) UpdateMounts(kMountsCross);
  if (Name.find("R2BODY") != std::string::npos) UpdateMounts(kMounts2109);
  if (Name.find("2109") != std::string::npos) UpdateMounts(kMounts2109);
  if (model.LastLabel.find("ROCKET") != std::string::npos) Scale = 0.08;
  if (kind == kKindFire) Scale = 2.0;
  ScaleElements(Elements, Scale);

  Position = Vec3();
  const BodyAxes axes = DefaultAxes();
  ForwardBase = Forward = axes.Forward;
  UpBase = Up = axes.Up;
  LeftBase = Left = axes.Left;
  if (kind == kKindFire) {
    // The fire square is drawn blended and seen from behind: its axes are mirrored. Without a
    // colour group there is nothing to mark.
    if (!Elements[0].Groups.empty()) Elements[0].Groups[0].Color |= kFireBlendFlag;
    ForwardBase = Forward = {0, 0, -1};
    LeftBase = Left = {1, 0, 0};
  }
  Orientation = MatIdentity();
  if (Radius < kSmallestStoredRadius) Radius = ElementsDiagonal(Elements);
  UpdateAxes();
  AlignVelocity();
  AllocateBuffers();
  CreateEmitters();
  return true;
}

}  // namespace vnr5
