// vnr5tool simulate: prepares a battle inside the data folder the way the game does and runs its
// world steps headless, with the cameras following the player's ship as the frame loop does, then
// prints how the battle stood and a digest of the world, so that two runs can be compared.
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/vnr5tool/commands.h"
#include "app/vnr5tool/json_line.h"
#include "engine/gfx_null_device.h"
#include "engine/graphics_state.h"
#include "engine/random.h"
#include "framework/canvas.h"
#include "shell/cameras.h"
#include "shell/game_flow.h"
#include "shell/settings.h"
#include "world/game_state.h"
#include "world/model_templates.h"
#include "world/pilot_tuning.h"
#include "world/sound_events.h"
#include "world/world_list.h"

namespace vnr5::tool {

namespace {

constexpr int64_t kDefaultSteps = 30000;
// The view port the cameras are made for; nothing the world does depends on it.
constexpr int kViewWidth = 800;
constexpr int kViewHeight = 600;

struct SimulateOptions {
  int32_t Game = 0;  // 0: seeded from the clock
  bool Show = true;
  bool Easy = false;
  int64_t Steps = kDefaultSteps;
};

// A decimal number from `low` to `high`, nothing else.
bool ParseNumber(const std::string& text, int64_t low, int64_t high, int64_t& number) {
  if (text.empty() || text[0] < '0' || text[0] > '9') return false;
  errno = 0;
  char* end = nullptr;
  const long long value = std::strtoll(text.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || value < low || value > high) return false;
  number = value;
  return true;
}

bool ParseOptions(const Arguments& arguments, SimulateOptions& options) {
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& name = arguments[i];
    if (name == "--show" || name == "--play") {
      options.Show = name == "--show";
    } else if (name == "--easy") {
      options.Easy = true;
    } else if (name == "--game" || name == "--steps") {
      const bool game = name == "--game";
      const int64_t high = game ? INT32_MAX : INT64_MAX / 2;
      int64_t value = 0;
      if (i + 1 >= arguments.size() || !ParseNumber(arguments[i + 1], 1, high, value)) {
        std::fprintf(stderr, "vnr5tool simulate: %s needs a number from 1 to %" PRId64 "\n",
                     name.c_str(), high);
        return false;
      }
      ++i;
      if (game) {
        options.Game = static_cast<int32_t>(value);
      } else {
        options.Steps = value;
      }
    } else {
      std::fprintf(stderr, "vnr5tool simulate: unknown option \"%s\"\n", name.c_str());
      return false;
    }
  }
  return true;
}

// FNV-1a over the bytes of each value.
class Digest {
 public:
  template <typename T>
  void Add(T value) {
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    for (unsigned char b : bytes) hash_ = (hash_ ^ b) * 0x100000001B3ull;
  }
  uint64_t Value() const { return hash_; }

 private:
  uint64_t hash_ = 0xCBF29CE484222325ull;
};

std::string WorldDigest() {
  Digest digest;
  for (int32_t s = 1; s <= World.SlotCount; ++s) {
    const TTialo* body = World.At(s);
    if (!body) continue;
    digest.Add(s);
    digest.Add(body->Kind);
    digest.Add(body->Position.x);
    digest.Add(body->Position.y);
    digest.Add(body->Position.z);
    digest.Add(body->Health);
  }
  char text[17];
  std::snprintf(text, sizeof text, "%016" PRIx64, digest.Value());
  return text;
}

int32_t ListedBodies() {
  int32_t n = 0;
  for (int32_t s = 1; s <= World.SlotCount; ++s) n += World.At(s) != nullptr;
  return n;
}

// The start-up preparation of the game: cameras, templates, pilot tuning; the ships come with the
// new game.
void PrepareBattle(const SimulateOptions& options) {
  ResetGameState();
  ResetRandom();
  ResetSettings();
  ResetSoundEvents();
  ResetModelTemplates();
  Game.EasyLevel = options.Easy ? 1 : 2;
  if (options.Game != 0) {
    Game.GameNumber = options.Game;
    Game.RandomGame = false;
  }
  ReseedGame();
  CreateCameras(kViewWidth, kViewHeight, &InstalledCanvas());
  LoadTemplates();
  InitPilotTuning();
}

// One frame's world work: the step, then the cameras and the fire billboards.
void RunFrame() {
  SoundEvents.ListenerPos = {0, 0, 0};
  World.Step(Cameras.MainCamera);
  const TTialo* viewed = World.At(PlayerIndex);
  if (!viewed || viewed->Dead != 0) return;
  SoundEvents.ListenerPos = viewed->Position;
  FollowViewedBody(*viewed);
  TurnFiresToSecondCamera();
}

int RunSimulate(const Arguments& arguments) {
  SimulateOptions options;
  if (!ParseOptions(arguments, options)) return 2;
  NullGfxDevice device;
  Graphics.Device = &device;
  PrepareBattle(options);
  NewGame(options.Show, kModeRunning);
  int64_t steps = 0;
  while (steps < options.Steps && Game.GameResult == kResultOpen) {
    RunFrame();
    ++steps;
  }
  std::printf("%s\n", JsonLine()
                          .AddInt("game", options.Game)
                          .AddString("mode", options.Show ? "show" : "play")
                          .AddBool("easy", options.Easy)
                          .AddInt("steps", steps)
                          .AddInt("result", Game.GameResult)
                          .AddInt("friends", Game.FriendsAlive)
                          .AddInt("enemies", Game.EnemiesAlive)
                          .AddInt("bodies", ListedBodies())
                          .AddString("digest", WorldDigest())
                          .Text()
                          .c_str());
  World.Done();
  Graphics.Device = nullptr;
  return 0;
}

}  // namespace

const Command kSimulateCommand = {"simulate", "[--game N] [--show | --play] [--easy] [--steps K]",
                                  RunSimulate};

}  // namespace vnr5::tool
