// The pad through SDL's virtual joystick (no hardware): SDL's names are the bindings' names, a pad
// plugged in and out while the game reads is found and let go, and a stick held left turns the
// player's ship exactly as the held Left key does.
#include "platform/sdl/sdl_pads.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine/gfx_null_device.h"
#include "input/pad_inputs.h"
#include "shell/controls.h"
#include "shell/headless_game.h"
#include "shell/program_state.h"
#include "support/battle_models.h"
#include "support/current_folder.h"
#include "support/shell_game.h"
#include "world/world_digest.h"

namespace vnr5 {
namespace {

constexpr int kLeftX = 0;

// A virtual pad in SDL's game controller layout; gone with the object.
class VirtualPad {
 public:
  VirtualPad() {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = kPadAxisCount;
    desc.nbuttons = kPadButtonCount;
    desc.name = "test pad";
    index_ = SDL_JoystickAttachVirtualEx(&desc);
    EXPECT_GE(index_, 0) << SDL_GetError();
    joystick_ = SDL_JoystickOpen(index_);
  }
  ~VirtualPad() {
    SDL_JoystickClose(joystick_);
    SDL_JoystickDetachVirtual(index_);
  }
  void SetAxis(int axis, Sint16 value) { SDL_JoystickSetVirtualAxis(joystick_, axis, value); }

 private:
  int index_ = -1;
  SDL_Joystick* joystick_ = nullptr;
};

TEST(SdlPads, TheBindingsNameTheInputsAsSdlDoes) {
  SdlPads pads;
  ASSERT_TRUE(pads.Started()) << pads.Failure();
  for (int axis = 0; axis < kPadAxisCount; ++axis) {
    EXPECT_EQ(kPadAxisNames[axis],
              SDL_GameControllerGetStringForAxis(static_cast<SDL_GameControllerAxis>(axis)));
  }
  for (int button = 0; button < kPadButtonCount; ++button) {
    EXPECT_EQ(kPadButtonNames[button],
              SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(button)));
  }
}

TEST(SdlPads, APadPluggedInIsReadAndOnePulledOutIsLetGo) {
  SdlPads pads;
  ASSERT_TRUE(pads.Started()) << pads.Failure();
  EXPECT_FALSE(pads.Read().Connected);
  {
    VirtualPad pad;
    pad.SetAxis(kLeftX, SDL_JOYSTICK_AXIS_MIN);
    const PadState state = pads.Read();
    EXPECT_TRUE(state.Connected);
    EXPECT_EQ(state.Axes[kLeftX], -1.0f);
  }
  EXPECT_FALSE(pads.Read().Connected);
}

class PadFlight : public ::testing::Test {
 protected:
  PadFlight() : here_(folder_.File("")) {
    testing::WriteBattleModels(folder_);
    ResetProgramState();
  }
  ~PadFlight() override { ResetProgramState(); }

  // Numbered Play battle 7 for 200 frames, `input` before each.
  std::string Flown(const std::function<void()>& input) {
    HeadlessOptions options;
    options.Game = 7;
    options.Show = false;
    options.Graphics = &platform_;
    std::string digest;
    {
      HeadlessGame game(options);
      EXPECT_TRUE(game.Ready());
      for (int i = 0; i < 200; ++i) {
        input();
        game.Idle();
      }
      digest = WorldDigest();
    }
    ResetProgramState();
    return digest;
  }

  testing::TempFolder folder_;
  testing::CurrentFolder here_;
  NullGfxPlatform platform_;
  testing::RecordingHost host_;
};

TEST_F(PadFlight, AStickHeldLeftTurnsAsTheHeldLeftKey) {
  const std::string untouched = Flown([] {});
  bool pressed = false;
  const std::string key = Flown([&] {
    if (!pressed) KeyDown({{kKeyLeft, false}, 0}, false, false, host_);
    pressed = true;
  });
  SdlPads pads;
  ASSERT_TRUE(pads.Started()) << pads.Failure();
  VirtualPad pad;
  pad.SetAxis(kLeftX, SDL_JOYSTICK_AXIS_MIN);
  const std::string stick = Flown([&] { SteerByPad(pads.Read(), host_); });
  EXPECT_NE(key, untouched);
  EXPECT_EQ(stick, key);
}

}  // namespace
}  // namespace vnr5
