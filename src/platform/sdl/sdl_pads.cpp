// SDL's game controllers.
#include "platform/sdl/sdl_pads.h"

#include <SDL.h>

#include <algorithm>

namespace vnr5 {

namespace {

// Keeps at most one SDL game controller open and turns its state into a PadState. The constructor
// starts SDL's controller part and opens the first pad that can be opened; each Read then updates
// SDL, drains its events, drops a removed pad, looks for another and samples axes and buttons.
constexpr float kAxisRange = 32767.0f;

SDL_GameController* Pad(void* pad) {
  return static_cast<SDL_GameController*>(pad);
}

}  // namespace

SdlPads::SdlPads() {
  // The game's own handlers (and Qt's) stay; SDL must not take SIGINT or SIGTERM.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    failure_ = SDL_GetError();
    return;
  }
  started_ = true;
  OpenAttached();
}

SdlPads::~SdlPads() {
  if (!started_) return;
  // The pad is closed before its subsystem goes down; after a failed start there is nothing to
  // undo.
  if (pad_) SDL_GameControllerClose(Pad(pad_));
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlPads::OpenAttached() {
  // A pad that fails to open leaves pad_ null, so the search goes on to the next one.
  for (int i = 0; i < SDL_NumJoysticks() && !pad_; ++i) {
    if (SDL_IsGameController(i)) pad_ = SDL_GameControllerOpen(i);
  }
}

PadState SdlPads::Read() {
  PadState state;
  if (!started_) return state;
  SDL_GameControllerUpdate();
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    // Removal events carry an instance id, not a device index, so the loss of another pad leaves
    // this one open.
    if (event.type == SDL_CONTROLLERDEVICEREMOVED && pad_ &&
        event.cdevice.which == SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(Pad(pad_)))) {
      SDL_GameControllerClose(Pad(pad_));
      pad_ = nullptr;
    }
  }
  if (!pad_) OpenAttached();
  if (!pad_) return state;
  state.Connected = true;
  for (int axis = 0; axis < kPadAxisCount; ++axis) {
    const Sint16 value =
        SDL_GameControllerGetAxis(Pad(pad_), static_cast<SDL_GameControllerAxis>(axis));
    // The Sint16 range is lopsided: -32768 / 32767 falls just below -1 and is clamped to -1.
    state.Axes[axis] = std::clamp(static_cast<float>(value) / kAxisRange, -1.0f, 1.0f);
  }
  for (int button = 0; button < kPadButtonCount; ++button) {
    state.Buttons[button] =
        SDL_GameControllerGetButton(Pad(pad_), static_cast<SDL_GameControllerButton>(button)) != 0;
  }
  return state;
}

}  // namespace vnr5
