// The test reader of model files: a cursor over the bytes that refuses to read past their end.
#include "tools/stored_model.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <numbers>
#include <stdexcept>

#include "framework/numbers.h"

namespace vnr5::testing {

namespace {

// Turns the bytes of a model file into plain structs, and a parsed element into placed vertex
// positions. ParseModel checks the leading length against the byte count, then passes one Cursor
// through ParseElement for each element. Each read moves that cursor on, so fields must be read in
// exactly the stored order. The cursor refers to the caller's bytes without copying them, so they
// must outlive it.
class Cursor {
 public:
  Cursor(const std::vector<uint8_t>& bytes, std::size_t start, std::size_t end)
      : bytes_(bytes), at_(start), end_(end) {}

  const uint8_t* Take(std::size_t count) {
    // Compares with what is left instead of adding count to the position, so a huge count cannot
    // wrap around. This relies on at_ never passing end_.
    if (end_ - at_ < count) throw std::runtime_error("model file ends early");
    const uint8_t* data = bytes_.data() + at_;
    at_ += count;
    return data;
  }
  int32_t Int32() { return LoadInt32LE(Take(4)); }
  int32_t UInt16() {
    const uint8_t* b = Take(2);
    // Low byte first: the bytes 0x34 0x12 give 0x1234, and the result lies between 0 and 65535.
    return b[0] | b[1] << 8;
  }
  float Single() { return LoadSingleLE(Take(4)); }
  Vec3 Vector() {
    const float x = Single(), y = Single();
    return {x, y, Single()};
  }
  double Extended() { return LoadExtendedLE(Take(10)); }
  std::string ShortString() {
    const std::size_t length = *Take(1);
    const uint8_t* text = Take(length);
    return {text, text + length};
  }
  int32_t Count() {
    const int32_t count = Int32();
    // Only negative counts are refused here. One that is too large fails later, when reading its
    // items runs into the end of the bytes.
    if (count < 0) throw std::runtime_error("negative count");
    return count;
  }
  bool AtEnd() const { return at_ == end_; }

 private:
  const std::vector<uint8_t>& bytes_;
  std::size_t at_;
  std::size_t end_;
};

ReadElement ParseElement(Cursor& in) {
  ReadElement e;
  e.Leading = in.Int32();
  e.Name = in.ShortString();
  e.UnusedText = in.ShortString();
  // The four counts stand together ahead of the arrays. The declarators are evaluated from left to
  // right, so their order here is the order in the file.
  const int32_t vertices = in.Count(), faces = in.Count(), groups = in.Count(), slots = in.Count();
  for (int32_t i = 0; i < vertices; ++i) {
    ReadVertex v;
    v.Pos = in.Vector();
    v.WorldPos = in.Vector();
    v.Normal = in.Vector();
    v.U = in.Single();
    v.V = in.Single();
    e.Vertices.push_back(v);
  }
  for (int32_t i = 0; i < faces; ++i) {
    ReadFace f;
    for (int32_t& index : f.Index) index = in.Int32();
    f.Normal = in.Vector();
    const uint8_t* rest = in.Take(28);
    f.Rest.assign(rest, rest + 28);
    e.Faces.push_back(f);
  }
  for (int32_t i = 0; i < groups; ++i) {
    ReadGroup g;
    g.FirstFace = in.UInt16();
    g.Unused |= in.UInt16();
    g.FaceCount = in.UInt16();
    g.Unused |= in.UInt16();
    // The conversion to unsigned keeps the bit pattern, so a colour with its top bit set arrives
    // unchanged.
    g.Color = static_cast<uint32_t>(in.Int32());
    e.Groups.push_back(g);
  }
  for (int32_t i = 0; i < slots; ++i) {
    ReadTexSlot s;
    s.Unused = in.Int32();
    s.WrapMode = in.Int32();
    s.TextureIndex = in.Int32();
    e.TexSlots.push_back(s);
  }
  e.TextureNames = in.ShortString();
  e.Translation = in.Vector();
  e.Rotation = in.Vector();
  e.AxisScale = in.Vector();
  e.Scale = in.Extended();
  e.FirstLabel = in.ShortString();
  e.SecondLabel = in.ShortString();
  return e;
}

// Turns p about one axis: 0 is x, 1 is y and any other value is z. The angle goes through degrees
// and back in double and is rounded to float only at the end.
Vec3 Turn(Vec3 p, float radians, int axis) {
  const double degrees = static_cast<double>(radians) * 57.29577951308232;
  Vec3 angles;
  const auto angle = static_cast<float>(degrees * std::numbers::pi / 180);
  (axis == 0 ? angles.x : axis == 1 ? angles.y : angles.z) = angle;
  return MatMulVec(RotationFromAngles(angles), p);
}

}  // namespace

ReadModel ParseModel(const std::vector<uint8_t>& bytes) {
  Cursor envelope(bytes, 0, bytes.size());
  const int32_t length = envelope.Int32();
  // Int32 has already thrown if there are fewer than four bytes, so the subtraction cannot wrap.
  // The length leaves out its own four bytes: a nine-byte file must say 5.
  if (length < 0 || static_cast<std::size_t>(length) != bytes.size() - 4) {
    throw std::runtime_error("payload length " + std::to_string(length) + " does not match");
  }
  Cursor in(bytes, 4, bytes.size());
  ReadModel model;
  model.Name = in.ShortString();
  const int32_t count = in.Count();
  for (int32_t i = 0; i < count; ++i) model.Elements.push_back(ParseElement(in));
  if (!in.AtEnd()) throw std::runtime_error("bytes left after the last element");
  return model;
}

std::vector<uint8_t> ReadFileBytes(const std::string& path) {
  // Binary mode keeps line-end bytes from being translated, which would shift every field after
  // them.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<Vec3> PlacedPositions(const ReadElement& element, double bodyScale) {
  std::vector<Vec3> placed;
  const auto s = static_cast<float>(element.Scale);
  for (const ReadVertex& v : element.Vertices) {
    Vec3 p{v.Pos.x * s * element.AxisScale.x, v.Pos.y * s * element.AxisScale.y,
           v.Pos.z * s * element.AxisScale.z};
    // Turns about different axes do not commute, so this order is part of the result. An angle of
    // exactly zero skips its turn.
    if (element.Rotation.x != 0) p = Turn(p, element.Rotation.x, 0);
    if (element.Rotation.z != 0) p = Turn(p, element.Rotation.z, 2);
    if (element.Rotation.y != 0) p = Turn(p, element.Rotation.y, 1);
    p = VecAdd(p, element.Translation);
    // The body's scale also multiplies the translation: x 2 with element scale 3, axis scale 1, no
    // turns, translation 1 and body scale 10 ends at (2 * 3 + 1) * 10 = 70.
    placed.push_back(VecScale(p, bodyScale));
  }
  return placed;
}

int KindOfName(const std::string& name) {
  const auto holds = [&](const char* word) { return name.find(word) != std::string::npos; };
  // Later matches overwrite earlier ones, so the order of the tests decides: a name holding both
  // SHIP and R2 gives 2. The search is case-sensitive, and a name with none of the words stays 4.
  int kind = 4;
  if (holds("SHIP")) kind = 1;
  if (holds("TEXAM")) kind = 3;
  if (holds("ROCKET")) kind = 2;
  if (holds("R2")) kind = 2;
  return kind;
}

}  // namespace vnr5::testing
