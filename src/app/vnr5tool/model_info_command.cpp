// vnr5tool model-info FILE...: loads each model file the way the game does (inside the data
// folder, textures resolved against it, no screen) and prints what the body became.
#include <cstdio>
#include <string>
#include <vector>

#include "app/vnr5tool/commands.h"
#include "app/vnr5tool/json_line.h"
#include "engine/gfx_null_device.h"
#include "engine/graphics_state.h"
#include "world/tialo.h"

namespace vnr5::tool {

namespace {

std::string DescribeModel(const std::string& fileName, const TTialo& body) {
  int64_t vertices = 0, faces = 0, groups = 0, texSlots = 0;
  std::vector<std::string> textureNames;
  for (const auto& element : body.Elements) {
    vertices += element.VertexCount();
    faces += element.FaceCount();
    groups += element.GroupCount();
    texSlots += element.TexSlotCount();
    textureNames.push_back(element.TextureNames);
  }
  return JsonLine()
      .AddString("file", fileName)
      .AddString("name", body.Name)
      .AddInt("kind", body.Kind)
      .AddInt("elements", body.ElementCount())
      .AddInt("vertices", vertices)
      .AddInt("faces", faces)
      .AddInt("groups", groups)
      .AddInt("texslots", texSlots)
      .AddNumber("scale", body.Scale)
      .AddNumber("radius", body.Radius)
      .AddInt("modelcode", body.ModelCode)
      .AddInt("lifespan", body.LifeSpan)
      .AddBool("flyer", body.Flyer)
      .AddBool("launched", body.Launched)
      .AddStrings("texture_names", textureNames)
      .Text();
}

int RunModelInfo(const Arguments& files) {
  if (files.empty()) {
    std::fprintf(stderr, "vnr5tool model-info: name at least one model file\n");
    return 2;
  }
  NullGfxDevice device;
  Graphics.Device = &device;
  int status = 0;
  for (const auto& file : files) {
    TTialo body;
    std::string error;
    if (body.LoadFromFile(file, &error)) {
      std::printf("%s\n", DescribeModel(file, body).c_str());
    } else {
      std::fprintf(stderr, "vnr5tool model-info: %s\n", error.c_str());
      status = 1;
    }
  }
  Graphics.Device = nullptr;
  return status;
}

}  // namespace

const Command kModelInfoCommand = {"model-info", "FILE...", RunModelInfo};

}  // namespace vnr5::tool
