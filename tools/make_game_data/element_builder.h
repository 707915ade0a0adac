// Builds one shape element in model space: vertices shared by its colour groups, triangles kept
// per group so that every group is one run of faces, each triangle turned to face outward.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/vec_math.h"
#include "model_format.h"

namespace vnr5::data {

struct MeshVertex {
  Vec3 Pos;
  Vec3 Normal;
  float U = 0;
  float V = 0;
};

// One colour group of a textured element and the texture its slot names.
struct GroupLook {
  uint32_t Color = 0xFFFFFF;
  std::string Texture;
};

class ElementBuilder {
 public:
  // A plain element has no colour groups and no texture slots: the game draws it in the body's
  // colour (the team colour of a ship). Its triangles all go to group 0.
  static ElementBuilder Plain(std::string name);
  // A textured element: one colour group per look and always three texture slots, slot i naming
  // the texture of group i.
  static ElementBuilder Textured(std::string name, std::vector<GroupLook> looks);

  int AddVertex(const MeshVertex& vertex);
  // A triangle of group `group`, its corners ordered so that (B - A) x (A - C), the game's face
  // normal, points along `outward`. Triangles without area are dropped.
  void AddTriangle(int group, int a, int b, int c, Vec3 outward);
  // A flat triangle with its own three vertices, all carrying the face normal.
  void AddFlatTriangle(int group, const MeshVertex& a, const MeshVertex& b, const MeshVertex& c,
                       Vec3 outward);
  // Every vertex normal from the area-weighted normals of the faces using the vertex.
  void SmoothNormals();

  int VertexCount() const { return static_cast<int>(vertices_.size()); }
  const MeshVertex& Vertex(int index) const { return vertices_[static_cast<std::size_t>(index)]; }

  StoredElement Finish() const;

 private:
  struct Triangle {
    int A, B, C;
  };
  ElementBuilder(std::string name, bool textured, std::vector<GroupLook> looks);

  std::string name_;
  bool textured_;
  std::vector<GroupLook> looks_;
  std::vector<MeshVertex> vertices_;
  std::vector<std::vector<Triangle>> groups_;
};

}  // namespace vnr5::data
