// Writes the five model files a battle needs into a folder: two ship models, the rocket and the
// wreck and fire templates, each a small closed box of triangles. Sizes follow the game's
// distances: a ship spans 400 model units (120 after its 0.3 scale), a rocket 40.
#pragma once

#include <string>
#include <vector>

#include "support/model_writer.h"
#include "support/temp_folder.h"

namespace vnr5::testing {

// The twelve triangles of an axis-aligned box with the given half sizes.
inline TestElement BoxElement(Vec3 half) {
  std::vector<Vec3> corner;
  for (int i = 0; i < 8; ++i) {
    corner.push_back(
        {(i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y, (i & 4) ? half.z : -half.z});
  }
  const int quads[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1},
                           {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
  std::vector<Vec3> points;
  for (const auto& q : quads) {
    for (int k : {q[0], q[1], q[2], q[0], q[2], q[3]}) points.push_back(corner[k]);
  }
  return ElementOver(points);
}

inline TestModel BoxModel(const std::string& name, Vec3 half) {
  TestModel model;
  model.Name = name;
  model.Elements.push_back(BoxElement(half));
  return model;
}

// The rocket colours two groups of its first element.
inline TestModel RocketModel() {
  TestModel model = BoxModel("R2BODY", {10, 10, 20});
  model.Elements[0].Groups = {{0, 6, 0x808080}, {6, 6, 0x808080}};
  return model;
}

// The fire billboard: a flat square facing -z, one translucent-to-be colour group.
inline TestModel FireModel() {
  TestModel model;
  model.Name = "TEXAM2";
  model.Elements.push_back(ElementOver({{-100, -100, 0},
                                        {100, -100, 0},
                                        {100, 100, 0},
                                        {-100, -100, 0},
                                        {100, 100, 0},
                                        {-100, 100, 0}}));
  model.Elements[0].Groups = {{0, 2, 0xFFFFFF}};
  return model;
}

inline void WriteBattleModels(const TempFolder& folder) {
  folder.Write("SHIP2.DES", ModelFileBytes(BoxModel("SHIP2", {200, 60, 200})));
  folder.Write("SHIP2109_1.DES", ModelFileBytes(BoxModel("SHIP2109_1", {200, 60, 200})));
  folder.Write("R2BODY.DES", ModelFileBytes(RocketModel()));
  folder.Write("CUBE128.DES", ModelFileBytes(BoxModel("CUBE128", {64, 64, 64})));
  folder.Write("TEXAM2.DES", ModelFileBytes(FireModel()));
}

}  // namespace vnr5::testing
