// vnr5tool model-info FILE...: loads each model file the way the game does (inside the data
// folder, textures resolved against it, no screen) and prints what the body became.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/vnr5tool/commands.h"
#include "app/vnr5tool/json_line.h"
#include "engine/gfx_null_device.h"
#include "engine/graphics_state.h"
#include "world/body.h"

namespace vnr5::tool {

namespace {

JsonLine DescribeModel(const std::string& fileName, const Body& body) {
  // Totals over all elements of the body: two elements of 10 and 15 vertices print as 25.
  int64_t vertices = 0, faces = 0, groups = 0, texSlots = 0;
  // Made an array explicitly, so a body without elements prints [] rather than null.
  JsonLine textureNames = JsonLine::array();
  for (const auto& element : body.Elements) {
    vertices += element.VertexCount();
    faces += element.FaceCount();
    groups += element.GroupCount();
    texSlots += element.TexSlotCount();
    // One entry per element, in element order, so an entry's position tells which element it
    // belongs to.
    textureNames.push_back(JsonText(element.TextureNames));
  }
  return {{"file", JsonText(fileName)},
          {"name", JsonText(body.Name)},
          {"kind", body.Kind},
          {"elements", body.ElementCount()},
          {"vertices", vertices},
          {"faces", faces},
          {"groups", groups},
          {"texslots", texSlots},
          {"scale", body.Scale},
          {"radius", body.Radius},
          {"modelcode", body.ModelCode},
          {"lifespan", body.LifeSpan},
          {"flyer", body.Flyer},
          {"launched", body.Launched},
          {"texture_names", textureNames}};
}

int RunModelInfo(const std::vector<std::string>& files) {
  NullGfxDevice device;
  // The device must be in place before the first load, since loading a model resolves its
  // textures.
  Graphics.Device = &device;
  int status = 0;
  for (const auto& file : files) {
    // A new body for each file, so nothing carries over from the one before; it is also gone
    // before the device is taken away.
    Body body;
    std::string error;
    if (body.LoadFromFile(file, &error)) {
      PrintJsonLine(DescribeModel(file, body));
    } else {
      std::fprintf(stderr, "vnr5tool model-info: %s\n", error.c_str());
      // A file that fails does not stop the rest: with three files and a bad second one, two lines
      // are printed and the exit status is 1.
      status = 1;
    }
  }
  // The device is local to this function, so the global pointer must not outlive it.
  Graphics.Device = nullptr;
  return status;
}

CommandRunner DefineModelInfo(CLI::App& command) {
  auto files = std::make_shared<std::vector<std::string>>();
  command.add_option("FILE", *files, "model files, read inside the data folder")->required();
  // The shared list keeps the file names, filled in by parsing, alive until the command runs.
  return [files] { return RunModelInfo(*files); };
}

}  // namespace

const Command kModelInfoCommand = {
    "model-info", "loads model files as the game does and describes them", DefineModelInfo};

}  // namespace vnr5::tool
