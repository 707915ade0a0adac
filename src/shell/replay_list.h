// The replays of the folder as the Replays dialog lists them, newest first.
#pragma once

#include <string>
#include <vector>

namespace vnr5 {

struct ReplayListing {
  std::string File;
  // "2026-12-18 08:15"
  std::string Date;
  // The battle's number, or "random".
  std::string Battle;
  // "Play" or "Show"; "Normal", "Easy" or "Cadet".
  std::string Mode;
  std::string Level;
  // "Won", "Lost", "Not decided", or what is wrong with the file.
  std::string Result;
  // "mm:ss" of its frames.
  std::string Length;
};

// Every file of the folder whose name ends in ".replay", newest first (by their names, which
// begin with the date and time); a folder that does not exist lists nothing.
std::vector<ReplayListing> ListReplays(const std::string& folder);

}  // namespace vnr5
