// The Help memo and the How-to-play card name the keys as they are bound, never a fixed table.
#include "input/help_text.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vnr5 {
namespace {

// Compares whole lines, so an expected text must match in full, its leading space included.
bool Has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(HelpText, TheLinesFollowTheBindings) {
  // Only three actions are changed; the others keep their defaults. The card's line for Faster and
  // Slower therefore mixes both: W or Num++ from here and Z from the default table.
  ControlBindings rebound = DefaultBindings();
  rebound.Keys[static_cast<int>(ControlAction::Gun)] = {*KeyOfName("J"), KeyId{}};
  rebound.Keys[static_cast<int>(ControlAction::Faster)] = {*KeyOfName("W"), *KeyOfName("Num++")};
  // An action without keys keeps its line, with "no key" where the name would stand.
  rebound.Keys[static_cast<int>(ControlAction::Rocket)] = {};
  struct Case {
    const char* what;
    ControlBindings bindings;
    std::vector<std::string> help;
    std::vector<std::string> card;
  };
  const Case cases[] = {
      {"defaults",
       DefaultBindings(),
       {" Keys (F2 changes them):", " Left or Num+4 - Turn left", " Control - Gun (held)",
        " A - Faster", " F1 - Help; again: How to play", " Esc - Hide this text"},
       {" Turn: Left or Num+4, Right or Num+6", " Gun: hold Control   Rocket: Space",
        " F1: Help with every key.   F2: Controls, to change them."}},
      {"rebound",
       rebound,
       {" J - Gun (held)", " W or Num++ - Faster", " no key - Rocket"},
       {" Faster, slower: W or Num++, Z", " Gun: hold J   Rocket: no key"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<std::string> help = HelpLines(c.bindings);
    // Each expected line may stand anywhere in the result, so the order and the lines not listed
    // here go unchecked.
    for (const std::string& line : c.help) EXPECT_TRUE(Has(help, line)) << line;
    const std::vector<std::string> card = HowToPlayLines(c.bindings);
    for (const std::string& line : c.card) EXPECT_TRUE(Has(card, line)) << line;
  }
}

}  // namespace
}  // namespace vnr5
