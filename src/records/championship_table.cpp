// The championship table's operations on players, results and the logged-on player, each made as
// a change that the next save applies again to the file as it then stands.
#include "records/championship_table.h"

#include <algorithm>
#include <limits>

#include "framework/game_folders.h"
#include "framework/text.h"
#include "records/registration.h"

namespace vnr5 {

// Keeps the running game's championship table and carries out its operations. Public operations
// check their input and hand a change to Make, which applies it to the records in memory and
// queues it; Close then has the queue replayed on the file. Apply serves both uses, so it finds
// players by name, not by slot, since slots shift whenever the table is sorted or a record
// removed. Open must come first, because it empties the queue.
ChampionshipState Championship;

void ResetChampionship() {
  Championship = ChampionshipState();
}

namespace {

// Counters at the limit never wrap.
int32_t SaturatedSum(int64_t a, int64_t b) {
  // The sum is taken in 64 bits before clamping, so 2147483647 + 1 stays 2147483647.
  return static_cast<int32_t>(std::clamp<int64_t>(a + b, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

}  // namespace

std::string ChampionshipTable::Open() {
  Count = 0;
  CurrentName.clear();
  Changes.clear();
  return LoadFromFile(SavesFile(kChampionshipFileName));
}

bool ChampionshipTable::Close(std::error_code* why) {
  return Changes.empty() || SaveChanges(SavesFile(kChampionshipFileName), why);
}

int32_t ChampionshipTable::FindPlayer(std::string_view name) const {
  // The name is cut as it is when stored, so an overlong name still finds its player.
  const std::string folded = FoldName(CutTo(name, kPlayerNameMax));
  for (int32_t slot = Count; slot >= 1; --slot) {
    if (FoldName(Records[slot].Name) == folded) return slot;
  }
  return 0;
}

std::string ChampionshipTable::AddRefusal(std::string_view name, WhenFull whenFull) const {
  if (FindPlayer(name) != 0) {
    return "Cannot add player because a player \"" + std::string(name) +
           "\" already exists in the player list";
  }
  return Full() && whenFull == WhenFull::Refuse ? kTableFull : std::string();
}

bool ChampionshipTable::AddPlayer(std::string_view name, std::string_view password,
                                  WhenFull whenFull) {
  if (!AddRefusal(name, whenFull).empty()) return false;
  Make(PlayerAdded{CutTo(name, kPlayerNameMax), DigestField(password), whenFull});
  return true;
}

void ChampionshipTable::DeletePlayer(std::string_view name) {
  const int32_t slot = name.empty() ? 0 : FindPlayer(name);
  // The stored spelling goes into the change, not the one typed.
  if (slot != 0) Make(PlayerDeleted{Records[slot].Name});
}

void ChampionshipTable::LogOn(std::string_view name) {
  const std::string cut = CutTo(name, kPlayerNameMax);
  if (cut != CurrentName) Make(LoggedOn{cut});
}

void ChampionshipTable::ClearList() {
  Make(ListCleared{});
}

std::optional<int32_t> ChampionshipTable::RecordResult(bool won, int32_t winPoints) {
  // Not reached by the game, which records only for a registered player.
  if (CurrentName.empty() || FindPlayer(CurrentName) == 0) return std::nullopt;
  const ResultRecorded result{CurrentName, won, winPoints};
  Make(result);
  // Apply uses the same ResultPoints, so the caller is told the points put into the sum.
  return ResultPoints(result);
}

void ChampionshipTable::SetPassword(int32_t slot, std::string_view typed) {
  if (!ValidSlot(slot)) return;
  Make(PasswordChanged{Records[slot].Name, DigestField(typed)});
}

void ChampionshipTable::Make(TableChange change) {
  // Applied before the move, which may leave the change empty.
  Apply(change);
  Changes.push_back(std::move(change));
}

void ChampionshipTable::Remove(int32_t slot) {
  // Closes the gap: with Count 3 and slot 1, records 2 and 3 move to 1 and 2, and slot 3 is
  // blanked. The slot must be within 1 to Count.
  std::move(Records.begin() + slot + 1, Records.begin() + Count + 1, Records.begin() + slot);
  Records[Count] = PlayerRecord();
  --Count;
}

bool ChampionshipTable::Apply(const TableChange& change) {
  if (const auto* added = std::get_if<PlayerAdded>(&change)) {
    if (FindPlayer(added->Name) != 0) return false;
    if (Full() && added->IfFull == WhenFull::Refuse) return false;
    // In a full table Count stays at kMaxPlayers and the newcomer overwrites the last,
    // lowest-placed player; otherwise Count grows by one.
    Count = std::min(Count, kMaxPlayers - 1) + 1;
    Records[Count] = PlayerRecord{added->Name, added->Password};
    SortByScore();
    return true;
  }
  if (const auto* logged = std::get_if<LoggedOn>(&change)) {
    CurrentName = logged->Name;
    return true;
  }
  if (std::holds_alternative<ListCleared>(change)) {
    // CurrentName is left alone, so the logged-on name outlives its record.
    Count = 0;
    Records.fill(PlayerRecord());
    return true;
  }
  // Changes that name a player are resolved to a slot here; 0 means the player is gone and the
  // change is dropped.
  const int32_t slot = std::visit(
      [this](const auto& named) {
        if constexpr (requires { named.Name; }) {
          return FindPlayer(named.Name);
        } else {
          return 0;
        }
      },
      change);
  if (slot == 0) return false;
  PlayerRecord& record = Records[slot];
  if (std::holds_alternative<PlayerDeleted>(change)) {
    Remove(slot);
  } else if (const auto* result = std::get_if<ResultRecorded>(&change)) {
    const int32_t points = ResultPoints(*result);
    record.Games = SaturatedSum(record.Games, 1);
    if (result->Won) {
      record.Wins = SaturatedSum(record.Wins, 1);
    } else {
      record.Loses = SaturatedSum(record.Loses, 1);
    }
    // The score is held at 0 or more, as SortByScore would remove a player with a negative one.
    record.Score = std::max(SaturatedSum(record.Score, points), 0);
    SortByScore();
  } else if (const auto* changed = std::get_if<PasswordChanged>(&change)) {
    record.Password = changed->Password;
  } else if (const auto* converted = std::get_if<PasswordConverted>(&change)) {
    // Converts only if the field still holds the typed password that was read, so a password set
    // meanwhile is not overwritten.
    if (record.Password != converted->Typed) return false;
    record.Password = converted->Digest;
  }
  return true;
}

void ChampionshipTable::SortByScore() {
  const auto first = Records.begin() + 1;
  const auto last = first + Count;
  std::stable_sort(first, last,
                   [](const PlayerRecord& a, const PlayerRecord& b) { return a.Score > b.Score; });
  // After the descending sort negative scores form the tail, so the first one marks the new end:
  // 30, 10, -5 leaves Count 2.
  const auto dropped = std::find_if(first, last, [](const PlayerRecord& r) { return r.Score < 0; });
  std::fill(dropped, last, PlayerRecord());
  Count = static_cast<int32_t>(dropped - first);
}

PlayerRecord ChampionshipTable::CurrentRecord() const {
  if (CurrentName.empty()) return PlayerRecord();
  // A name without a record gives slot 0, the blank record that no operation here fills.
  return Records[FindPlayer(CurrentName)];
}

std::string ChampionshipTable::CurrentCaption() const {
  if (CurrentName.empty()) return std::string();
  return RankTitle(CurrentRecord().Score, true) + CurrentName;
}

std::string ChampionshipTable::CurrentCaptionWithScore() const {
  if (CurrentName.empty()) return std::string();
  return CurrentCaption() + " (" + std::to_string(CurrentRecord().Score) + ")";
}

bool ChampionshipTable::PasswordMatches(int32_t slot, std::string_view typed) const {
  return ValidSlot(slot) && DigestFieldMatches(Records[slot].Password, typed);
}

std::string PrepareChampionshipTable() {
  std::vector<TableChange> unsaved;
  if (Championship.Table && !Championship.Table->Close()) {
    // A failed save leaves the queue intact, so it can be rescued before the old table is
    // destroyed.
    unsaved = std::move(Championship.Table->Changes);
  }
  Championship.Table = std::make_unique<ChampionshipTable>();
  const std::string message = Championship.Table->Open();
  // Made again only after Open, which would have cleared them; Make applies them to the fresh
  // records and queues them anew.
  for (auto& change : unsaved) Championship.Table->Make(std::move(change));
  return message;
}

bool CloseChampionshipTable(std::error_code* why) {
  if (!Championship.Table) return true;
  const bool saved = Championship.Table->Close(why);
  // The table goes even when the save failed, and its unsaved changes with it.
  Championship.Table.reset();
  return saved;
}

}  // namespace vnr5
