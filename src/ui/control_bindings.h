// The player's bindings of the game's controls, kept in "VNRKEYS.TXT" beside the settings file.
// Every action of the key table takes up to two keys and one gamepad input (a button or one half
// of an axis); the original key table is the default and a missing file means it. The file has
// one line per action, "ACTION KEY [KEY]" with keys as Qt names them ("Left", "PgUp", "Num+4",
// "Control"; letters and signs by their place on a US keyboard), "ACTION NONE" for no key; then
// "PAD ACTION INPUT" with SDL's game controller names ("a", "leftshoulder", "leftx-",
// "righttrigger+"), "AXIS NAME DEADZONE [INVERT]" with the dead zone as a share of the range, and
// "PAUSEONFOCUSLOSS 0|1", "MOUSEFLIGHT 0|1" and "MOUSESENSITIVITY 1..100". Lines starting with #
// and empty lines are ignored.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "input/pad_state.h"
#include "ui/physical_keys.h"

namespace vnr5 {

enum class ControlAction {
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
  Help,
  FullScreen,
  Controls,
};
inline constexpr int kControlActionCount = 19;

struct ControlActionInfo {
  // The action's word in the file.
  std::string_view Name;
  // What the Controls dialog calls it.
  std::string_view Label;
  // The virtual key the game's message filter reads for it; 0 for the actions the window carries
  // out itself.
  int32_t GameKey;
};
const ControlActionInfo& InfoOf(ControlAction action);

inline constexpr int kKeysPerAction = 2;

// The pad's axes and buttons as SDL names them, in its order; triggers rest at 0 and only their
// + half moves.
inline constexpr std::array<std::string_view, kPadAxisCount> kPadAxisNames = {
    "leftx", "lefty", "rightx", "righty", "lefttrigger", "righttrigger"};
inline constexpr std::array<std::string_view, kPadButtonCount> kPadButtonNames = {"a",
                                                                                  "b",
                                                                                  "x",
                                                                                  "y",
                                                                                  "back",
                                                                                  "guide",
                                                                                  "start",
                                                                                  "leftstick",
                                                                                  "rightstick",
                                                                                  "leftshoulder",
                                                                                  "rightshoulder",
                                                                                  "dpup",
                                                                                  "dpdown",
                                                                                  "dpleft",
                                                                                  "dpright"};
// The index of a pad axis or button by its name, or -1 when no axis or button has it.
int PadAxisIndex(std::string_view name);
int PadButtonIndex(std::string_view name);

struct AxisTuning {
  // The share of the range around the rest position that counts as rest.
  double DeadZone = 0.25;
  bool Invert = false;
  friend bool operator==(const AxisTuning&, const AxisTuning&) = default;
};

struct ControlBindings {
  // Empty slots have QtKey 0.
  std::array<std::array<KeyId, kKeysPerAction>, kControlActionCount> Keys{};
  // SDL's name of a button or an axis half; empty for none.
  std::array<std::string, kControlActionCount> Pad{};
  std::array<AxisTuning, kPadAxisNames.size()> Axes{};
  // Another application taking the focus pauses a running battle.
  bool PauseOnFocusLoss = true;
  // The pointer's motion steers the turns and the nose (ui/mouse_flight.h).
  bool MouseFlight = false;
  // Hundredths of a whole turn step per pixel the pointer moves in one frame.
  int MouseSensitivity = 5;
  friend bool operator==(const ControlBindings&, const ControlBindings&) = default;
};

inline constexpr char kBindingsFileName[] = "VNRKEYS.TXT";

// The original key table, F11 for full screen, F2 for this dialog and the pad's layout.
ControlBindings DefaultBindings();

// The actions a battle cannot be fought without (the turns, the gun, the rocket) that have
// neither a key nor a pad input, in the table's order.
std::vector<ControlAction> ActionsWithoutInput(const ControlBindings& bindings);

// Qt's portable name of a key ("Num+4" for the pad's), and back; none for a name that is not one
// key without modifiers.
std::string KeyName(KeyId key);
std::optional<KeyId> KeyOfName(std::string_view name);
// Whether SDL's game controller knows the input: a button, or an axis name with "+" or "-".
bool IsPadInput(std::string_view name);

struct ReadBindings {
  ControlBindings Bindings;
  // One line for each line not taken, by the file's name and line number.
  std::vector<std::string> Problems;
};
// Defaults first, then every line; a line that cannot be read leaves what it names as it was.
ReadBindings ParseBindings(std::string_view text, std::string_view fileName);
std::string FormatBindings(const ControlBindings& bindings);

// The file's bindings, or the defaults when there is none; problems as ParseBindings.
ReadBindings LoadBindings(const std::string& fileName);
// Replaces the file in one step; false and `why` when it could not be written.
bool SaveBindings(const std::string& fileName, const ControlBindings& bindings,
                  std::error_code* why = nullptr);

}  // namespace vnr5
