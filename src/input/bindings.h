// The player's bindings of the game's actions, kept in "VNRKEYS.TXT" beside the settings file.
// Every action takes up to two keys and one gamepad input (a button or one half of an axis); the
// actions' defaults (input/actions.h) are the bindings of a missing file. The file has one line per
// action, "ACTION KEY [KEY]" with keys by their names (input/keys.h), a name with spaces in quotes
// (GUN Control "Volume Up"), "ACTION NONE" for no key; then "PAD ACTION INPUT" with SDL's game
// controller names ("a", "leftshoulder", "leftx-", "righttrigger+"), "AXIS NAME DEADZONE [INVERT]"
// with the dead zone as a share of the range, and "PAUSEONFOCUSLOSS 0|1", "MOUSEFLIGHT 0|1" and
// "MOUSESENSITIVITY 1..100". Lines starting with # and empty lines are ignored.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "input/actions.h"
#include "input/input_config.h"
#include "input/keys.h"
#include "input/pad_state.h"

namespace vnr5 {

struct AxisTuning {
  // The share of the range around the rest position that counts as rest.
  double DeadZone = 0.25;
  bool Invert = false;
  friend bool operator==(const AxisTuning&, const AxisTuning&) = default;
};

struct ControlBindings {
  // Empty slots have code 0.
  std::array<std::array<KeyId, kKeysPerAction>, kControlActionCount> Keys{};
  // SDL's name of a button or an axis half; empty for none.
  std::array<std::string, kControlActionCount> Pad{};
  std::array<AxisTuning, kPadAxisCount> Axes{};
  // Another application taking the focus pauses a running battle.
  bool PauseOnFocusLoss = true;
  // The pointer's motion steers the turns and the nose (input/mouse_flight.h).
  bool MouseFlight = false;
  // Hundredths of a whole turn step per pixel the pointer moves in one frame.
  int MouseSensitivity = kDefaultSensitivity;
  friend bool operator==(const ControlBindings&, const ControlBindings&) = default;
};

inline constexpr char kBindingsFileName[] = "VNRKEYS.TXT";

// Every action's default keys and pad input.
ControlBindings DefaultBindings();

// The actions a battle cannot be fought without (the turns, the gun, the rocket) that have
// neither a key nor a pad input, in the table's order.
std::vector<ControlAction> ActionsWithoutInput(const ControlBindings& bindings);

struct ReadBindings {
  ControlBindings Bindings;
  // One line for each line not taken, by the file's name and line number.
  std::vector<std::string> Problems;
};
// Defaults first, then every line; a line that cannot be read leaves what it names as it was.
ReadBindings ParseBindings(std::string_view text, std::string_view fileName);
std::string FormatBindings(const ControlBindings& bindings);
// Whether the file can hold the key: it has a name, and the name written reads back as the key.
bool CanKeepKey(KeyId key);
// The problems in one message: the first ten, and a count of the rest.
std::string ProblemsMessage(const ReadBindings& read);

// The file's bindings, or the defaults when there is none; problems as ParseBindings. A file
// longer than kMostTextFileBytes or in UTF-16 is not read: the defaults stay, and that is the one
// problem.
ReadBindings LoadBindings(const std::string& fileName);
// Replaces the file in one step; false and `why` when it could not be written. A file in UTF-16
// is the player's own, which the game cannot read: it is kept, and `why` is
// std::errc::illegal_byte_sequence.
bool SaveBindings(const std::string& fileName, const ControlBindings& bindings,
                  std::error_code* why = nullptr);

}  // namespace vnr5
