// Runs the built vnr5tool inside a data folder written by the test.
#include <gtest/gtest.h>

#include <string>

#include "support/model_writer.h"
#include "support/temp_folder.h"
#include "support/tool_run.h"

namespace vnr5 {
namespace {

using testing::RunTool;
using testing::TempFolder;
using testing::TestElement;
using testing::TestModel;
using testing::ToolRun;
using testing::UnitTriangle;

// Runs the tool's model-info command from outside: each test writes model files into a fresh
// folder, starts the tool there and compares exit status, standard output and standard error. One
// test covers models that load, the other files that are missing or cut short.
TEST(ModelInfoCommand, DescribesEachModelOnALineOfItsOwn) {
  TempFolder folder;
  folder.WriteText("cross.vpe", "drawing");
  TestElement hull = UnitTriangle();
  hull.TexSlots.resize(2);
  hull.TextureNames = "cross.vpe, gone.bmp";
  TestElement fin = UnitTriangle();
  fin.Groups = {{0, 1, 0x00FF0000}};
  fin.UniformScale = 7;
  TestModel ship;
  ship.Name = "SHIP2";
  ship.Elements = {hull, fin};
  folder.Write("SHIP2.DES", testing::ModelFileBytes(ship));

  const ToolRun run = RunTool(folder, "model-info SHIP2.DES SHIP2.DES");
  EXPECT_EQ(run.status, 0) << run.err;
  // Vertices and faces are totals over both triangles: 2 x 3 = 6 and 2 x 1 = 2.
  const std::string line =
      R"({"file":"SHIP2.DES","name":"SHIP2","kind":1,"elements":2,"vertices":6,"faces":2,)"
      R"("groups":1,"texslots":2,"scale":0.3,"radius":7.0,"modelcode":2108,"lifespan":0,)"
      R"("flyer":true,"launched":true,"texture_names":["cross.vpe,",""]})"
      "\n";
  EXPECT_EQ(run.out, line + line);
  // The missing texture is told once, though the model is loaded twice.
  EXPECT_EQ(run.err,
            "Cannot use a texture: neither \"gone.bmp\" nor \"gone.jpg\" exists. The bodies that "
            "use it are drawn without it.\n");
}

TEST(ModelInfoCommand, AFileThatCannotBeLoadedFailsTheRun) {
  TempFolder folder;
  TestModel rocket;
  rocket.Name = "R2BODY";
  rocket.Elements = {UnitTriangle()};
  folder.Write("R2BODY.DES", testing::ModelFileBytes(rocket));
  // Only six bytes, which the tool must report as a file it cannot load.
  folder.Write("CUT.DES", {40, 0, 0, 0, 5, 'S'});

  const ToolRun missing = RunTool(folder, "model-info GONE.DES");
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.out, "");
  EXPECT_EQ(missing.err, "vnr5tool model-info: GONE.DES: no such file\n");

  // The bad file comes first to show that it does not stop the run: R2BODY is still described, yet
  // the status stays 1.
  const ToolRun mixed = RunTool(folder, "model-info CUT.DES R2BODY.DES");
  EXPECT_EQ(mixed.status, 1);
  EXPECT_NE(mixed.out.find(R"("name":"R2BODY","kind":2)"), std::string::npos) << mixed.out;
  // A search from position 0 backwards can match only at the very start, so the prefix is checked
  // and the reason after it is left open.
  EXPECT_EQ(mixed.err.rfind("vnr5tool model-info: CUT.DES: ", 0), 0u) << mixed.err;

  // Naming no file gives 2, distinct from the 1 of a file that fails.
  EXPECT_EQ(RunTool(folder, "model-info").status, 2);
}

}  // namespace
}  // namespace vnr5
