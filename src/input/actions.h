// The player's actions: one enumerator and one row of the table below each, which give the action's
// word in the bindings file, its label in the Controls dialog and in Help, and its default keys and
// pad input (the original key table, F11 for full screen, F2 for the Controls dialog and the pad's
// layout). What an action does is the shell's (shell/controls.cpp).
#pragma once

#include <array>
#include <string_view>

#include "input/input_config.h"

namespace vnr5 {

enum class ControlAction {
  // The turns first, in the order of the world's turn keys.
  TurnLeft,
  TurnRight,
  NoseDown,
  NoseUp,
  RollLeft,
  RollRight,
  Faster,
  Slower,
  Gun,
  Rocket,
  Enter,
  Pause,
  Aids,
  NewPlay,
  NewShow,
  GameList,
  Replays,
  Help,
  FullScreen,
  Controls,
  Count,
};
inline constexpr int kControlActionCount = static_cast<int>(ControlAction::Count);
inline constexpr int kTurnActionCount = static_cast<int>(ControlAction::RollRight) + 1;

struct ControlActionInfo {
  ControlAction Action;
  // The action's word in the bindings file.
  std::string_view Name;
  // What the Controls dialog calls it.
  std::string_view Label;
  // What Help says it does, when that is more than the label.
  std::string_view HelpLabel;
  // Keys by their names (input/keys.h); empty for none.
  std::array<std::string_view, kKeysPerAction> DefaultKeys;
  // SDL's name of a button or an axis half; empty for none.
  std::string_view DefaultPad;
};

inline constexpr std::array<ControlActionInfo, kControlActionCount> kControlActions = {{
    {ControlAction::TurnLeft, "TURNLEFT", "Turn left", "", {"Left", "Num+4"}, "leftx-"},
    {ControlAction::TurnRight, "TURNRIGHT", "Turn right", "", {"Right", "Num+6"}, "leftx+"},
    {ControlAction::NoseDown, "NOSEDOWN", "Nose down", "", {"Up", "Num+8"}, "lefty-"},
    {ControlAction::NoseUp, "NOSEUP", "Nose up", "", {"Down", "Num+2"}, "lefty+"},
    {ControlAction::RollLeft, "ROLLLEFT", "Roll left", "", {"PgUp", "Num+9"}, "leftshoulder"},
    {ControlAction::RollRight, "ROLLRIGHT", "Roll right", "", {"PgDown", "Num+3"}, "rightshoulder"},
    {ControlAction::Faster, "FASTER", "Faster", "", {"A", ""}, "righttrigger+"},
    {ControlAction::Slower, "SLOWER", "Slower", "", {"Z", ""}, "lefttrigger+"},
    {ControlAction::Gun, "GUN", "Gun", "Gun (held)", {"Control", ""}, "a"},
    {ControlAction::Rocket, "ROCKET", "Rocket", "", {"Space", ""}, "b"},
    {ControlAction::Enter, "ENTER", "Enter (start, rocket)", "", {"Return", "Enter"}, "start"},
    {ControlAction::Pause, "PAUSE", "Pause", "", {"P", ""}, "back"},
    {ControlAction::Aids, "AIDS", "Pilot aids on/off", "", {"I", ""}, "y"},
    {ControlAction::NewPlay, "NEWPLAY", "New Play battle", "", {"N", ""}, ""},
    {ControlAction::NewShow, "NEWSHOW", "New Show battle", "", {"S", ""}, ""},
    {ControlAction::GameList, "GAMELIST", "Game List", "", {"G", ""}, ""},
    {ControlAction::Replays, "REPLAYS", "Replays", "Replays of your battles", {"R", ""}, ""},
    {ControlAction::Help, "HELP", "Help", "Help; again: How to play", {"F1", ""}, "guide"},
    {ControlAction::FullScreen, "FULLSCREEN", "Full screen", "", {"F11", ""}, ""},
    {ControlAction::Controls, "CONTROLS", "Controls", "", {"F2", ""}, ""},
}};

// Each row stands at its action's place.
consteval bool ActionsInTableOrder() {
  for (int i = 0; i < kControlActionCount; ++i) {
    if (static_cast<int>(kControlActions[i].Action) != i) return false;
  }
  return true;
}
static_assert(ActionsInTableOrder(),
              "kControlActions must list the actions in ControlAction order");

constexpr const ControlActionInfo& InfoOf(ControlAction action) {
  return kControlActions[static_cast<int>(action)];
}

// Whether the action turns the ship (the stick holds it by a share).
constexpr bool IsTurnAction(ControlAction action) {
  return static_cast<int>(action) < kTurnActionCount;
}

}  // namespace vnr5
