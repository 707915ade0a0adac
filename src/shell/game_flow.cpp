// Building the world of a game: its ships placed at random around the player's ship, the seed of
// the generator, and the game modes the frame loop acts on.
#include "shell/game_flow.h"

#include <ctime>
#include <filesystem>
#include <memory>
#include <numbers>
#include <string>

#include "audio/sound_player.h"
#include "engine/random.h"
#include "engine/world_box.h"
#include "framework/file_names.h"
#include "framework/game_folders.h"
#include "framework/message_box.h"
#include "framework/numbers.h"
#include "framework/text.h"
#include "shell/frame_loop.h"
#include "shell/replay_playback.h"
#include "shell/replay_recorder.h"
#include "shell/settings.h"
#include "shell/side_panel.h"
#include "shell/status_text.h"
#include "world/body.h"
#include "world/game_state.h"
#include "world/model_templates.h"
#include "world/needed_models.h"
#include "world/pilot_tuning.h"
#include "world/world_list.h"

namespace vnr5 {

namespace {

// The player's ship starts turned a quarter to the left: -pi/2 as a 32-bit float.
constexpr float kPlayerYaw = -PiOver(2);
// Enemies appear within a cube of this edge around the origin, never this near the player.
constexpr double kEnemySpread = kWorldHalfX * kWorldFactor;
constexpr double kEnemyMinDistance = 200;
// At Cadet the enemies start this far off, so the player sees them coming.
constexpr double kCadetEnemyMinDistance = 3000;
// Size of the random starting turn of an enemy ship (radians).
constexpr double kEnemyTurnSpread = std::numbers::pi / 2;
constexpr char kNoBattleWithoutPlayer[] = "No battle can start without the player's ship";
constexpr char kNoBattleWithoutEnemies[] = "No battle can start without enemy ships";

// Top and cruise speed of the pilot level, emitters for its level and team, two rockets.
void Arm(Body& ship, int32_t level, int32_t team) {
  ship.Level = level;
  ship.MaxSpeed = PilotTuningRow(level).TopSpeed;
  ship.SetSpeed(PilotTuningRow(level).CruiseSpeed);
  ship.SetTeam(team);
  ship.ReleaseEmitters();
  ship.CreateEmitters();
  ship.AttachRocket();
  ship.AttachRocket();
}

// A battle goes on without a template, but invisible wrecks or fires would puzzle the player.
void LoadTemplate(const char* file, std::string_view consequence) {
  std::string error = std::string(file) + ": no such file";
  if (!FileExists(file) || !LoadShapeTemplate(file, &error)) {
    ReportModelFailure(file, error, consequence);
  }
}

void PlaceEnemy(Body& ship) {
  const Body* player = World.At(PlayerIndex);
  const double nearest =
      Game.Level == GameLevel::Cadet ? kCadetEnemyMinDistance : kEnemyMinDistance;
  do {
    ship.Position = JitterPoint({0, 0, 0}, kEnemySpread);
  } while (player && VecLength(VecFromTo(player->Position, ship.Position)) <= nearest);
  ship.Position = ClampToWorld(ship.Position);
  ship.RotateBy(JitterPoint({0, 0, 0}, kEnemyTurnSpread));
}

}  // namespace

void NewGame(bool show, int32_t mode) {
  // The battle before ends here, its last world with it.
  FinishRecording();
  StartOrStopPlayback();
  Game.GameRunning = false;
  World.Done();
  Game.ResultPending = false;
  World.Init();
  StartFrameCounters();
  Random.ClockSeedFilter = PassClockSeed;
  if (mode == kModeRunning && !ReplayPlaying()) {
    StartRecording(CurrentBattleHeader(show, std::time(nullptr)));
  }
  ReseedGame();
  CreateShips();
  Game.ShowMode = show;
  Game.ShowView = show;
  // A result or countdown left from the previous battle would end this one at once.
  Game.GameResult = kResultOpen;
  Game.Cause = LossCause::None;
  Game.BattleSteps = 0;
  if (NumberedBattle()) Game.LastNumberedBattle = Game.GameNumber;
  Game.EndCountdown = 0;
  Game.GameRunning = true;
  SetMode(mode);
  if (Game.GameMode != kModeRunning) AbandonRecording();
  if (mode == kModeRunning && !ReplayPlaying()) {
    DeleteCaptureFiles(Settings.AudioCapture, Settings.VideoCapture);
  }
}

void SetMode(int32_t mode) {
  // A battle without both sides could never end: the game waits instead.
  if (mode == kModeRunning && !BattleCanStart()) mode = kModeWaiting;
  Game.GameMode = mode;
  // Every game's sound track starts empty; NewGame comes through here too.
  ClearSoundRecording();
}

std::vector<std::string> MissingSide() {
  const Body* player = World.At(PlayerIndex);
  const bool hasPlayer = player && player->Kind == kKindShip && player->Team == kTeamPlayer;
  bool hasEnemy = false;
  for (int32_t s = 1; s <= World.SlotCount && !hasEnemy; ++s) {
    const Body* body = World.At(s);
    hasEnemy = body && body->Kind == kKindShip && body->Team == kTeamEnemy;
  }
  if (hasPlayer && hasEnemy) return {};
  std::vector<std::string> lines = {hasPlayer ? kNoBattleWithoutEnemies : kNoBattleWithoutPlayer};
  const std::string failure = NeededModelFailure(hasPlayer ? kEnemyShipFile : kPlayerShipFile);
  if (!failure.empty()) lines.push_back("the model file " + failure);
  return lines;
}

bool BattleCanStart() {
  const std::vector<std::string> missing = MissingSide();
  if (missing.empty()) return true;
  std::string text = missing.front();
  if (missing.size() > 1) text += ": " + missing.back();
  // Said once: the waiting text keeps saying it.
  ShowMessageOnce(text, text + ".");
  return false;
}

void ReseedGame() {
  // A numbered game also places its ships from its number, so the whole battle replays.
  if (Game.GameNumber != 0) {
    Random.Seed = static_cast<uint32_t>(Game.GameNumber);
    return;
  }
  SeedBattleFromClock();
  Game.RandomGame = true;
  SetFpsBoxCaption(std::to_string(Settings.ForceFramesPerSecond) + " fps");
}

void DeleteCaptureFiles(bool sounds, bool frames) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(SavesFile(kCaptureFolder), error)) {
    if (!entry.is_regular_file(error)) continue;
    const std::string extension = UpperCaseStr(entry.path().extension().string());
    if ((sounds && extension == ".WAV") || (frames && extension == ".BMP")) {
      std::filesystem::remove(entry.path(), error);
    }
  }
}

void CreateShips() {
  CreateShip(kShipPlayer);
  for (int32_t i = 0; i < Game.EnemyCount; ++i) CreateShip(kShipEnemy);
  StatusText.MissingSide = MissingSide();
}

void CreateShip(int32_t type) {
  const bool player = type == kShipPlayer;
  const char* file = player ? kPlayerShipFile : kEnemyShipFile;
  auto ship = std::make_unique<Body>();
  const std::string consequence =
      std::string(player ? kNoBattleWithoutPlayer : kNoBattleWithoutEnemies) + ".";
  if (!LoadNeededModel(*ship, file, consequence)) return;
  if (type == kShipPlayer) {
    ship->InitialAngles = {0, kPlayerYaw, 0};
    ship->Orientation = RotationFromAngles(ship->InitialAngles);
    ship->Place();
    Arm(*ship, kLevelPlayer, kTeamPlayer);
  } else {
    PlaceEnemy(*ship);
    ship->Piloted = true;
    Arm(*ship, EasyPilots() ? kLevelEnemyEasy : kLevelEnemy, kTeamEnemy);
  }
  World.Add(ship);
}

void LoadTemplates() {
  LoadTemplate(kWreckModelFile, "Wreck pieces are not drawn.");
  LoadTemplate(kFireModelFile, "Fires are not drawn.");
}

}  // namespace vnr5
