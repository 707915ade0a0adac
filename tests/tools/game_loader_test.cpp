// The generated models through the game's own loader, run inside the data folder with a device
// that accepts every texture: the loader places every vertex where the test reader measures it,
// every texture an element names loads into the texture table (which has room for them all), and
// both templates are taken up.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/gfx_null_device.h"
#include "engine/graphics_state.h"
#include "engine/random.h"
#include "engine/textures.h"
#include "game_data.h"
#include "shell/program_state.h"
#include "support/current_folder.h"
#include "support/temp_folder.h"
#include "tools/stored_model.h"
#include "world/body.h"
#include "world/model_templates.h"
#include "world/particle_counts.h"

namespace vnr5::testing {
namespace {

class GameLoader : public ::testing::Test {
 protected:
  GameLoader() {
    std::string error;
    EXPECT_TRUE(data::GenerateGameData(folder_.File("data"), error)) << error;
    inside_ = std::make_unique<CurrentFolder>(folder_.File("data"));
    ResetProgramState();
    Graphics.Device = &device_;
  }
  ~GameLoader() override { ResetProgramState(); }

  TempFolder folder_;
  std::unique_ptr<CurrentFolder> inside_;
  NullGfxDevice device_;
};

TEST_F(GameLoader, LoadsEveryModelWithItsTextures) {
  for (const char* file :
       {"SHIP2.DES", "SHIP2109_1.DES", "R2BODY.DES", "CUBE128.DES", "TEXAM2.DES"}) {
    SCOPED_TRACE(file);
    Body body;
    std::string error;
    ASSERT_TRUE(body.LoadFromFile(file, &error)) << error;
    const ReadModel read = ParseModel(ReadFileBytes(file));
    ASSERT_EQ(body.ElementCount(), static_cast<int32_t>(read.Elements.size()));
    for (std::size_t e = 0; e < read.Elements.size(); ++e) {
      const std::vector<Vec3> placed = PlacedPositions(read.Elements[e], body.Scale);
      const ShapeElement& loaded = body.Elements[e];
      ASSERT_EQ(loaded.VertexCount(), static_cast<int32_t>(placed.size()));
      for (int32_t v = 0; v < loaded.VertexCount(); ++v) {
        const Vec3 p = loaded.ModelPos.At(v);
        EXPECT_NEAR(p.x, placed[v].x, 1e-3) << e << " " << v;
        EXPECT_NEAR(p.y, placed[v].y, 1e-3) << e << " " << v;
        EXPECT_NEAR(p.z, placed[v].z, 1e-3) << e << " " << v;
      }
      // The names survive resolution (their files exist) and every named slot has its texture.
      EXPECT_EQ(loaded.TextureNames, read.Elements[e].TextureNames);
      const std::size_t named = read.Elements[e].Groups.size();
      for (std::size_t slot = 0; slot < named; ++slot) {
        EXPECT_GT(loaded.TexSlots[slot].TextureIndex, 0) << "element " << e << " slot " << slot;
      }
    }
  }
  EXPECT_LE(Textures.TextureCount, kMaxTextures);
}

TEST_F(GameLoader, TakesUpBothTemplates) {
  std::string error;
  ASSERT_TRUE(LoadShapeTemplate(kWreckModelFile, &error)) << error;
  ASSERT_TRUE(LoadShapeTemplate(kFireModelFile, &error)) << error;
  EXPECT_GT(ModelTemplates.WreckTemplate.VertexCount(), 0);
  EXPECT_GT(ModelTemplates.FireTemplate.VertexCount(), 0);
}

}  // namespace
}  // namespace vnr5::testing
