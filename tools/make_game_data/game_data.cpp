// The list of generated files: the models, their textures and the shell's pictures.
#include "game_data.h"

#include <filesystem>
#include <stdexcept>
#include <vector>

#include "game_files.h"
#include "instruments.h"
#include "models.h"
#include "picture_files.h"
#include "textures.h"

namespace vnr5::data {

namespace {

// Produces the whole data folder in one pass: it creates the folder, builds all models in memory,
// then writes models, textures and shell pictures in that order. Each step reports failure by
// returning false with the reason in the shared error string, and the first failure ends the run.
// Files already written by then stay in the folder.
constexpr int kJpegQuality = 90;

std::string Join(const std::string& folder, const std::string& name) {
  return (std::filesystem::path(folder) / name).string();
}

// The initialisers run when a Models object is created, so every model is built before the first
// file is written.
struct Models {
  ModelFile Player = MakePlayerShip();
  ModelFile Enemy = MakeEnemyShip();
  ModelFile Rocket = MakeRocket();
  ModelFile Wreck = MakeWreckTemplate();
  ModelFile Fire = MakeFireTemplate();
};

bool WriteTextures(const std::string& folder, std::string& error) {
  // The table holds painter functions, not pictures, so each picture is painted just before it is
  // written and released before the next one.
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
    if (!WriteBmp(paint(), Join(folder, name), error)) return false;
  }
  if (!WriteJpeg(HullTexture(), Join(folder, kHullTextureFile), kJpegQuality, error)) {
    return false;
  }
  return WriteGif(EnemyHullTexture(), Join(folder, kEnemyHullTexture), error);
}

}  // namespace

bool GenerateGameData(const std::string& dataFolder, std::string& error) {
  std::error_code failure;
  // The error_code overload reports failure without throwing, and a folder that already exists is
  // no failure.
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
      // Encoding finishes before WriteFileBytes is entered, so a model rejected by EncodeModel
      // leaves its own file untouched.
      if (!WriteFileBytes(Join(dataFolder, name), EncodeModel(*model), error)) return false;
    }
    if (!WriteTextures(dataFolder, error)) return false;
    if (!WriteBmp(SpeedDial(), Join(dataFolder, kSpeedDialFile), error)) return false;
    return WriteBmp(Medal(), Join(dataFolder, kMedalFile), error);
  } catch (const std::invalid_argument& problem) {
    // A model the file format cannot hold.
    error = problem.what();
    return false;
  }
}

}  // namespace vnr5::data
