// The championship table: every registered player with password digest and results, in score
// order, and the name of the player who is logged on. Loaded from "ChList.dat" when the game is
// prepared and written back when it closes, if anything changed.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/player_record.h"

namespace vnr5 {

inline constexpr int32_t kMaxPlayers = 50;
inline constexpr char kChampionshipFileName[] = "ChList.dat";
// What loading a file that ends inside its header or a record reports.
inline constexpr char kReadBeyondEnd[] = "Read beyond end of file";

class tclist {
 public:
  // Slots 1 to Count hold the players in table order; slot 0 is never a player.
  std::array<TPlayerRecord, kMaxPlayers + 1> Records;
  int32_t Count = 0;
  // Scramble key of the file last read or written, 1 to 255.
  uint8_t Key = 0;
  // The table differs from the file.
  bool Modified = false;
  // Empty while nobody is logged on.
  std::string CurrentName;

  // Loads "ChList.dat" from the current folder. The result is the message for the user when the
  // file was cut short ("Read beyond end of file", the file's name and the players kept),
  // otherwise empty.
  std::string Open();
  // Saves to "ChList.dat" when Modified; false when that save failed (the table stays Modified).
  bool Close();

  // Without a readable file of at least 4 bytes the table stays as it is. Typed passwords of an
  // older file are turned into digests and set Modified. A logged-on player the records read do
  // not hold is logged off.
  std::string LoadFromFile(const std::string& fileName);
  // Replaces the file whole with a freshly keyed copy; false, and the old file intact, when it
  // cannot be written.
  bool SaveToFile(const std::string& fileName);

  // Slot of the player whose name folds to the same bytes (the last such slot), 0 if none.
  int32_t FindPlayer(std::string_view name) const;
  // False when the name is taken. A full table gives slot 50 to the new player.
  bool AddPlayer(std::string_view name, std::string_view password);
  // Removes the logged-on player's record; CurrentName stays.
  void DeleteCurrent();
  // One finished game of the logged-on player: `ownSideLeft` above 0 is a win. The result is the
  // points the game scored (the game's LastPoints), or nothing when nobody logged on is in the
  // table and nothing was recorded.
  std::optional<int32_t> RecordResult(int32_t enemiesLeft, int32_t ownSideLeft, bool easy);
  // Highest score first, equal scores in their order; a negative score (damaged file) drops out.
  void SortByScore();

  // A copy of the logged-on player's record; all zero when nobody is.
  TPlayerRecord CurrentRecord() const;
  // Short rank title and name, and that with " (score)"; empty when nobody is logged on.
  std::string CurrentCaption() const;
  std::string CurrentCaptionWithScore() const;

  void SetPassword(int32_t slot, std::string_view typed);
  bool PasswordMatches(int32_t slot, std::string_view typed) const;

  // The lines of the Player List: long title and name padded to 50 columns, then the score padded
  // to 60; and the line to select, -1 for none.
  std::vector<std::string> PlayerListLines() const;
  int32_t PlayerListSelection() const;
  // The All Records view: header, a rule of hyphens, one line per player.
  std::vector<std::string> RecordListLines() const;

 private:
  bool ValidSlot(int32_t slot) const { return slot >= 1 && slot <= Count; }
};

// The table of the running game; the main window's preparation makes it and shutdown ends it.
struct ChampionshipState {
  std::unique_ptr<tclist> Table;
};
extern ChampionshipState Championship;
// Drops the table without saving.
void ResetChampionship();
// Closes (saving if changed) and destroys the table of an earlier preparation, then creates and
// opens a fresh one; the result is Open's message.
std::string PrepareChampionshipTable();
// Saves the table if changed and destroys it; false when that save failed.
bool CloseChampionshipTable();

}  // namespace vnr5
