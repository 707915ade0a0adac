// Element building: faces are collected per colour group and laid out group after group, so each
// group's faces form the single run its record describes.
#include "element_builder.h"

#include <stdexcept>
#include <utility>

namespace vnr5::data {

namespace {

// The slot count is fixed: an element with a single look still gets three slots, and a fourth look
// is refused.
constexpr int kTexSlotsPerTexturedElement = 3;
// Triangles smaller than this (square model units) are slivers of collapsed rings.
constexpr double kMinimumDoubleArea = 1e-6;

// Taking a - c rather than c - a turns the usual normal round: corners (0,0,0), (1,0,0), (0,1,0)
// give (0,0,-1).
Vec3 FaceCross(Vec3 a, Vec3 b, Vec3 c) {
  return VecCross(VecFromTo(a, b), VecFromTo(c, a));
}

}  // namespace

ElementBuilder::ElementBuilder(std::string name, bool textured, std::vector<GroupLook> looks)
    : name_(std::move(name)), textured_(textured), looks_(std::move(looks)) {
  // The checks read the members because the parameters have already been moved from.
  if (textured_ && (looks_.empty() || looks_.size() > kTexSlotsPerTexturedElement)) {
    throw std::invalid_argument("a textured element has one to three colour groups: " + name_);
  }
  groups_.resize(textured_ ? looks_.size() : 1);
}

ElementBuilder ElementBuilder::Plain(std::string name) {
  return ElementBuilder(std::move(name), false, {});
}

ElementBuilder ElementBuilder::Textured(std::string name, std::vector<GroupLook> looks) {
  return ElementBuilder(std::move(name), true, std::move(looks));
}

// Returns the index counted from 0, as AddTriangle expects it; Finish adds the 1.
int ElementBuilder::AddVertex(const MeshVertex& vertex) {
  vertices_.push_back(vertex);
  return static_cast<int>(vertices_.size()) - 1;
}

void ElementBuilder::AddTriangle(int group, int a, int b, int c, Vec3 outward) {
  if (group < 0 || group >= static_cast<int>(groups_.size())) {
    throw std::invalid_argument("no colour group " + std::to_string(group) + " in " + name_);
  }
  const Vec3 cross = FaceCross(Vertex(a).Pos, Vertex(b).Pos, Vertex(c).Pos);
  // The length of the cross product is twice the area, so the limit is an area of 5e-7. The
  // vertices stay, which keeps indices already handed out valid.
  if (VecLength(cross) < kMinimumDoubleArea) return;
  // Swapping two corners reverses the sign of the cross product and with it the facing.
  if (VecDot(cross, outward) < 0) std::swap(b, c);
  groups_[static_cast<std::size_t>(group)].push_back({a, b, c});
}

void ElementBuilder::AddFlatTriangle(int group, const MeshVertex& a, const MeshVertex& b,
                                     const MeshVertex& c, Vec3 outward) {
  Vec3 normal = VecNormalize(FaceCross(a.Pos, b.Pos, c.Pos));
  // The same test as in AddTriangle, so the stored normal and the corner order agree.
  if (VecDot(normal, outward) < 0) normal = VecScale(normal, -1);
  const int first = VertexCount();
  for (MeshVertex corner : {a, b, c}) {
    corner.Normal = normal;
    AddVertex(corner);
  }
  AddTriangle(group, first, first + 1, first + 2, outward);
}

// Call this after the last triangle. It overwrites the normals given earlier, including those of
// flat triangles, and vertices at the same place but with different indices are not blended.
void ElementBuilder::SmoothNormals() {
  std::vector<Vec3> sums(vertices_.size());
  for (const auto& group : groups_) {
    for (const Triangle& t : group) {
      const Vec3 cross = FaceCross(Vertex(t.A).Pos, Vertex(t.B).Pos, Vertex(t.C).Pos);
      for (int corner : {t.A, t.B, t.C}) {
        auto& sum = sums[static_cast<std::size_t>(corner)];
        // The cross product is added without normalizing, so a face of twice the area pulls twice
        // as hard.
        sum = VecAdd(sum, cross);
      }
    }
  }
  for (std::size_t i = 0; i < vertices_.size(); ++i) {
    vertices_[i].Normal = VecNormalize(sums[i]);
  }
}

StoredElement ElementBuilder::Finish() const {
  StoredElement element;
  element.Name = name_;
  for (const MeshVertex& v : vertices_) element.Vertices.push_back({v.Pos, v.Normal, v.U, v.V});
  for (std::size_t g = 0; g < groups_.size(); ++g) {
    // The run starts at the number of faces stored so far: groups of 4 and 2 faces become first 0,
    // count 4 and first 4, count 2.
    const auto first = static_cast<int32_t>(element.Faces.size());
    for (const Triangle& t : groups_[g]) {
      const Vec3 normal = TriangleNormal(Vertex(t.A).Pos, Vertex(t.B).Pos, Vertex(t.C).Pos);
      // Stored corner numbers start at 1, whereas the group's first face above is counted from 0.
      element.Faces.push_back({{t.A + 1, t.B + 1, t.C + 1}, normal});
    }
    if (textured_) {
      element.Groups.push_back({first, static_cast<int32_t>(groups_[g].size()), looks_[g].Color});
    }
  }
  if (textured_) {
    element.TexSlots.resize(kTexSlotsPerTexturedElement);
    for (std::size_t g = 0; g < looks_.size(); ++g) {
      if (g > 0) element.TextureNames += ",";
      element.TextureNames += looks_[g].Texture;
    }
  }
  return element;
}

}  // namespace vnr5::data
