// What the Game List dialog changed since the list was read: applied again at the close to the
// list the file holds then, under the file's lock, so that lines another program of ours saved
// in the meantime stay.
#pragma once

#include <string>
#include <system_error>
#include <vector>

namespace vnr5 {

struct GameLineChange {
  enum class Kind { Added, Deleted, Cleared };
  Kind What = Kind::Added;
  std::string Text;
};

// An added line goes to its sorted place unless the list holds it in any letter case; a deleted
// line goes in any letter case; a clear empties the list.
void ApplyGameLineChange(std::vector<std::string>& lines, const GameLineChange& change);

// Locks the file, reads it, applies the changes to its lines, sorts them and replaces the file;
// `saved` is then the list the file holds. False, the file as it was and `why` the reason, when
// it cannot be locked or written.
bool SaveGameListChanges(const std::string& fileName, const std::vector<GameLineChange>& changes,
                         std::vector<std::string>& saved, std::error_code* why = nullptr);

}  // namespace vnr5
