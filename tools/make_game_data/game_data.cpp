// The list of generated files and the previews of the models, each shown as the game places it:
// ships with their rockets hanging at the mounts, every model at the scale the game gives it.
#include "game_data.h"

#include <filesystem>
#include <functional>
#include <map>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "game_files.h"
#include "instruments.h"
#include "models.h"
#include "picture_files.h"
#include "preview.h"
#include "textures.h"

namespace vnr5::data {

namespace {

constexpr int kJpegQuality = 90;
constexpr int kPreviewViewSize = 400;

// Scales and points of the game, in world units, for the previews.
constexpr double kShipScale = 0.3;
constexpr double kRocketScale = 0.08;
constexpr double kWreckScale = 0.1;
constexpr double kFireScale = 2.0;
constexpr uint32_t kPlayerColour = 0x00FFFF;
constexpr uint32_t kEnemyColour = 0x806080;
constexpr uint32_t kRocketColour = 0x0000FF;
constexpr uint32_t kWreckColour = 0x404040;

std::string Join(const std::string& folder, const std::string& name) {
  return (std::filesystem::path(folder) / name).string();
}

struct Models {
  ModelFile Player = MakePlayerShip();
  ModelFile Enemy = MakeEnemyShip();
  ModelFile Rocket = MakeRocket();
  ModelFile Wreck = MakeWreckTemplate();
  ModelFile Fire = MakeFireTemplate();
};

// The textures under the names the models list them by.
using TextureSet = std::map<std::string, Picture>;

bool WriteTextures(const std::string& folder, TextureSet& textures, std::string& error) {
  const std::pair<const char*, Picture (*)()> bitmaps[] = {
      {kCrossTexture, CrossEmblemTexture},
      {kEngineTexture, EngineTexture},
      {kGlowTexture, GlowTexture},
      {kCanopyTexture, CanopyTexture},
      {kEnemyMarkTexture, EnemyMarkTexture},
      {kRocketTexture, RocketTexture},
      {kFinTexture, FinTexture},
      {kFlameTexture, FlameTexture},
  };
  for (const auto& [name, paint] : bitmaps) {
    textures[name] = paint();
    if (!WriteBmp(textures[name], Join(folder, name), error)) return false;
  }
  textures[kHullTexture] = HullTexture();
  if (!WriteJpeg(textures[kHullTexture], Join(folder, kHullTextureFile), kJpegQuality, error)) {
    return false;
  }
  const IndexedPicture enemyHull = EnemyHullTexture();
  textures[kEnemyHullTexture] = enemyHull.ToPicture();
  return WriteGif(enemyHull, Join(folder, kEnemyHullTexture), error);
}

bool WritePreviews(const std::string& folder, const Models& models, const TextureSet& textures,
                   std::string& error) {
  const TextureLookup lookup = [&](const std::string& name) -> const Picture* {
    const auto found = textures.find(name);
    return found == textures.end() ? nullptr : &found->second;
  };
  // A hanging rocket keeps the ship's orientation rolled by 45 degrees.
  const Mat3 hanging = RotationFromAngles({0, 0, std::numbers::pi_v<float> / 4});
  const auto armed = [&](const ModelFile& ship, uint32_t colour) {
    return std::vector<PreviewBody>{
        {&ship, kShipScale, MatIdentity(), {}, colour},
        {&models.Rocket, kRocketScale, hanging, {40, 0, -20}, kRocketColour},
        {&models.Rocket, kRocketScale, hanging, {-40, 0, -20}, kRocketColour}};
  };
  const Rgb muzzle{1, 0.25f, 0.25f}, mount{1, 1, 0.2f}, exhaust{0.2f, 1, 0.3f};
  const std::vector<PreviewMark> shipMarks = {{{30, 0, 0}, muzzle},
                                              {{-30, 0, 0}, muzzle},
                                              {{40, 0, -20}, mount},
                                              {{-40, 0, -20}, mount},
                                              {{0, 0, -96}, exhaust}};
  const std::pair<std::string, Picture> previews[] = {
      {kPlayerShipFile,
       RenderPreview(armed(models.Player, kPlayerColour), shipMarks, lookup, kPreviewViewSize)},
      {kEnemyShipFile,
       RenderPreview(armed(models.Enemy, kEnemyColour), shipMarks, lookup, kPreviewViewSize)},
      {kRocketFile,
       RenderPreview({{&models.Rocket, kRocketScale, MatIdentity(), {}, kRocketColour}},
                     {{{0, 0, -57.6f}, exhaust}}, lookup, kPreviewViewSize)},
      {kWreckFile, RenderPreview({{&models.Wreck, kWreckScale, MatIdentity(), {}, kWreckColour}},
                                 {}, lookup, kPreviewViewSize)},
      {kFireFile, RenderPreview({{&models.Fire, kFireScale, MatIdentity(), {}, kWreckColour}}, {},
                                lookup, kPreviewViewSize)},
  };
  for (const auto& [file, picture] : previews) {
    const std::string name = file.substr(0, file.find('.')) + ".bmp";
    if (!WriteBmp(picture, Join(folder, name), error)) return false;
  }
  return true;
}

}  // namespace

bool GenerateGameData(const std::string& dataFolder, const std::string& previewFolder,
                      std::string& error) {
  std::error_code failure;
  std::filesystem::create_directories(dataFolder, failure);
  if (failure) {
    error = dataFolder + ": " + failure.message();
    return false;
  }
  try {
    const Models models;
    const std::pair<const char*, const ModelFile*> files[] = {{kPlayerShipFile, &models.Player},
                                                              {kEnemyShipFile, &models.Enemy},
                                                              {kRocketFile, &models.Rocket},
                                                              {kWreckFile, &models.Wreck},
                                                              {kFireFile, &models.Fire}};
    for (const auto& [name, model] : files) {
      if (!WriteFileBytes(Join(dataFolder, name), EncodeModel(*model), error)) return false;
    }
    TextureSet textures;
    if (!WriteTextures(dataFolder, textures, error)) return false;
    if (!WriteBmp(SpeedDial(), Join(dataFolder, kSpeedDialFile), error)) return false;
    if (!WriteBmp(Medal(), Join(dataFolder, kMedalFile), error)) return false;
    if (previewFolder.empty()) return true;
    std::filesystem::create_directories(previewFolder, failure);
    if (failure) {
      error = previewFolder + ": " + failure.message();
      return false;
    }
    return WritePreviews(previewFolder, models, textures, error);
  } catch (const std::invalid_argument& problem) {
    // A model the file format cannot hold.
    error = problem.what();
    return false;
  }
}

}  // namespace vnr5::data
