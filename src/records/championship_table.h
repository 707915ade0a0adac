// The championship table: every registered player with password digest and results, in score
// order, and the name of the player who is logged on. Loaded from "ChList.dat" when the game is
// prepared; the changes made since are applied to the file as it then stands when the game
// closes or prepares again.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "records/player_record.h"
#include "records/records_config.h"
#include "records/table_changes.h"

namespace vnr5 {

inline constexpr char kChampionshipFileName[] = "ChList.dat";
// What loading a file that ends inside its header or a record reports.
inline constexpr char kReadBeyondEnd[] = "Read beyond end of file";

// What loading does with a damaged file besides leaving it untaken.
enum class DamagedFile { KeptBeside, LeftAlone };

class ChampionshipTable {
 public:
  // Slots 1 to Count hold the players in table order; slot 0 is never a player.
  std::array<PlayerRecord, kMaxPlayers + 1> Records;
  int32_t Count = 0;
  // Scramble key of the file last read or written, 1 to 255.
  uint8_t Key = 0;
  // Empty while nobody is logged on.
  std::string CurrentName;
  // What this program changed since the table was read or saved, in order.
  std::vector<TableChange> Changes;

  // The table differs from the file by its changes.
  bool Modified() const { return !Changes.empty(); }

  // Loads "ChList.dat" from the current folder. The result is the message for the user when the
  // file was cut short or is damaged, otherwise empty.
  std::string Open();
  // Saves the changes to "ChList.dat" (SaveChanges) when there are any; false when that save
  // failed, the changes kept and `why` the system's reason.
  bool Close(std::error_code* why = nullptr);

  // Without a readable file of at least 4 bytes the table stays as it is. A file cut short gives
  // the records read in full ("Read beyond end of file", the file's name and the players kept).
  // A file no save of ours could have written (an impossible name, negative counters, a score
  // its games cannot give, ...) is damaged: none of it is taken, so nothing of it is converted or
  // saved back, and it is kept beside itself (KeepDamagedCopy) unless `whenDamaged` leaves it
  // alone, for a reader that writes nothing. Typed passwords of a plausible older file are
  // turned into digests as changes. A logged-on player the records read do not hold is logged
  // off.
  std::string LoadFromFile(const std::string& fileName,
                           DamagedFile whenDamaged = DamagedFile::KeptBeside);
  // Replaces the file whole with a freshly keyed copy of this table and forgets the changes;
  // false, the old file intact and `why` the reason, when it cannot be written.
  bool SaveToFile(const std::string& fileName, std::error_code* why = nullptr);
  // Under the file's lock: reads the table the file holds now (a damaged one kept beside it and
  // taken as empty), applies this table's changes to it, replaces the file, and becomes that
  // table. Changes that no longer apply (a name registered meanwhile, a player deleted) are
  // dropped. False, nothing changed and `why` the reason, when the file cannot be locked, kept
  // or written.
  bool SaveChanges(const std::string& fileName, std::error_code* why = nullptr);

  // Slot of the player whose name folds to the same bytes (the last such slot), 0 if none.
  int32_t FindPlayer(std::string_view name) const;
  bool Full() const { return Count >= kMaxPlayers; }
  // Why the name cannot be registered in the table as it stands, in the Player List's words: it
  // is taken, or the table is full and nobody is to make room. Empty when it can.
  std::string AddRefusal(std::string_view name, WhenFull whenFull) const;
  // False, nothing changed, when AddRefusal refuses.
  bool AddPlayer(std::string_view name, std::string_view password,
                 WhenFull whenFull = WhenFull::Refuse);
  // Removes the player's record; a logged-on player stays CurrentName.
  void DeletePlayer(std::string_view name);
  void DeleteCurrent() { DeletePlayer(CurrentName); }
  // Logs the name on (empty: nobody); a change only when it differs from CurrentName.
  void LogOn(std::string_view name);
  // Removes every player.
  void ClearList();
  // Applies the change here and keeps it for the next save (where it may no longer apply).
  void Make(TableChange change);
  // One finished game of the logged-on player: a win scores `winPoints`, a loss counts with no
  // points. The result is the points the game scored (the game's LastPoints), or nothing when
  // nobody logged on is in the table and nothing was recorded.
  std::optional<int32_t> RecordResult(bool won, int32_t winPoints);
  // Highest score first, equal scores in their order; a negative score drops out.
  void SortByScore();

  // A copy of the logged-on player's record; all zero when nobody is.
  PlayerRecord CurrentRecord() const;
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
  // False when the change no longer applies to this table.
  bool Apply(const TableChange& change);
  void Remove(int32_t slot);
  // The file's header and records without converting anything; a damaged file leaves the table
  // empty, with `damaged` set, and is kept beside it when asked (`notKept` the reason when it
  // cannot be).
  std::string ReadFromFile(const std::string& fileName, DamagedFile whenDamaged, bool& damaged,
                           std::error_code& notKept);
};

// The table of the running game; the main window's preparation makes it and shutdown ends it.
struct ChampionshipState {
  std::unique_ptr<ChampionshipTable> Table;
};
extern ChampionshipState Championship;
// Drops the table without saving.
void ResetChampionship();
// Closes (saving if changed) and destroys the table of an earlier preparation, then creates and
// opens a fresh one; the result is Open's message. Changes the close could not save are made
// again on the fresh table, to be saved with the next close.
std::string PrepareChampionshipTable();
// Saves the table if changed and destroys it; false and `why` the reason when that save failed.
bool CloseChampionshipTable(std::error_code* why = nullptr);

}  // namespace vnr5
