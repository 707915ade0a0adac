// The help texts.
#include "input/help_text.h"

#include <initializer_list>
#include <string_view>

namespace vnr5 {

namespace {

// The parts written one after the other (GCC 12 warns wrongly inside chains of string +).
std::string Joined(std::initializer_list<std::string_view> parts) {
  std::string text;
  for (const std::string_view part : parts) text.append(part);
  return text;
}

std::string HelpLine(const ControlBindings& bindings, const ControlActionInfo& info) {
  // HelpLabel wins where the table has one, so the Gun row reads " Control - Gun (held)" with the
  // default key, while Rocket falls back to its label.
  const std::string_view what = info.HelpLabel.empty() ? info.Label : info.HelpLabel;
  return Joined({" ", KeysText(bindings, info.Action), " - ", what});
}

}  // namespace

// Only keys are listed. An action bound to a pad input alone therefore also reads "no key".
std::string KeysText(const ControlBindings& bindings, ControlAction action) {
  std::string text;
  for (const KeyId& key : bindings.Keys[static_cast<int>(action)]) {
    if (key.Code == 0) continue;
    // The separator depends on text already written, not on the slot number, so an empty first
    // slot leaves no stray " or " in front.
    if (!text.empty()) text += " or ";
    text += KeyName(key);
  }
  return text.empty() ? "no key" : text;
}

std::vector<std::string> HelpLines(const ControlBindings& bindings) {
  std::vector<std::string> lines = {
      Joined({" Keys (", KeysText(bindings, ControlAction::Controls), " changes them):"}), ""};
  // The lines follow the table's order, so a new row in kControlActions shows up here by itself.
  for (const ControlActionInfo& info : kControlActions) lines.push_back(HelpLine(bindings, info));
  lines.push_back("");
  // Pause is taken from the bindings, but Right, Up, Down, Home and Esc in these lines are fixed
  // text that does not follow a rebinding; whoever changes those replay keys must change the words
  // too.
  lines.push_back(Joined({" In a replay: ", KeysText(bindings, ControlAction::Pause),
                          " - Pause, Right - One frame,"}));
  lines.push_back(" Up, Down - Faster, slower, Home - Again");
  lines.push_back(" Esc - Hide this text");
  return lines;
}

std::vector<std::string> HowToPlayLines(const ControlBindings& bindings) {
  // Holds the bindings by reference, which is enough because it is used only while the list below
  // is built.
  const auto keys = [&bindings](ControlAction action) { return KeysText(bindings, action); };
  using enum ControlAction;
  // Apart from the keys the wording is fixed, the ten enemy ships and the level descriptions
  // included, so it has to be kept in step with the game by hand.
  return {
      " How to play",
      "",
      " You fly the ship in the middle of the main view;",
      " ten enemy ships hunt it. Destroy them all to win.",
      "",
      Joined({" Turn: ", keys(TurnLeft), ", ", keys(TurnRight)}),
      Joined({" Nose down, up: ", keys(NoseDown), ", ", keys(NoseUp)}),
      Joined({" Roll: ", keys(RollLeft), ", ", keys(RollRight)}),
      Joined({" Faster, slower: ", keys(Faster), ", ", keys(Slower)}),
      Joined({" Gun: hold ", keys(Gun), "   Rocket: ", keys(Rocket)}),
      Joined({" With the aids on (", keys(Aids), "), fly the lead diamond onto the"}),
      " cross and fire: the shots meet the enemy there.",
      "",
      " Levels (the Easy button): Cadet to learn on, where",
      " enemies start far off and a ram costs only part of",
      " your health; then Easy; Normal scores the most.",
      Joined({" Play (", keys(NewPlay), "): your own battle.   Show (", keys(NewShow),
              "): the computer flies."}),
      Joined({" ", keys(Enter), " starts a waiting battle.   ", keys(Pause), " pauses."}),
      Joined({" ", keys(Help), ": Help with every key.   ", keys(Controls),
              ": Controls, to change them."}),
      "",
      " Press any key to begin.",
  };
}

}  // namespace vnr5
