// Game list changes and their save.
#include "records/game_list_changes.h"

#include <algorithm>

#include "framework/file_lock.h"
#include "framework/text.h"
#include "records/game_list.h"

namespace vnr5 {

// Replays the dialog's edits on a fresh reading of the list file. Saving sorts the lines before
// the first change, because an addition finds its place by binary search, and applies the changes
// in the order given, so a line added after a clear survives it.
void ApplyGameLineChange(std::vector<std::string>& lines, const GameLineChange& change) {
  switch (change.What) {
    case GameLineChange::Kind::Added:
      if (!HasGameLine(lines, change.Text)) InsertGameLine(lines, change.Text);
      break;
    case GameLineChange::Kind::Deleted: {
      const std::string folded = UpperCaseStr(change.Text);
      const auto line = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) {
        return UpperCaseStr(l) == folded;
      });
      // Only the first match goes; a second copy of the line stays.
      if (line != lines.end()) lines.erase(line);
      break;
    }
    case GameLineChange::Kind::Cleared:
      lines.clear();
      break;
  }
}

bool SaveGameListChanges(const std::string& fileName, const std::vector<GameLineChange>& changes,
                         std::vector<std::string>& saved, std::error_code* why) {
  const FileLock lock(fileName);
  if (!lock.Held(why)) return false;
  std::vector<std::string> lines = ReadGameListFile(fileName);
  SortGameLines(lines);
  for (const GameLineChange& change : changes) ApplyGameLineChange(lines, change);
  if (!WriteGameListFile(fileName, lines, why)) return false;
  // Handed over only after the write succeeded, so a failure leaves the caller's list untouched.
  saved = std::move(lines);
  return true;
}

}  // namespace vnr5
