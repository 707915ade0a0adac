// The championship table's operations on players, results and the logged-on player.
#include "records/tclist.h"

#include <algorithm>
#include <limits>

#include "framework/text.h"

namespace vnr5 {

// Keeps players in slots ordered by score, while the logged-on player is known only by name.
// Sorting and deleting move records between slots, so that player's record is looked up afresh
// through FindPlayer each time. Adding, deleting, scoring and setting a password mark the table
// Modified, which Close checks before it writes the file.
ChampionshipState Championship;

void ResetChampionship() {
  Championship = ChampionshipState();
}

namespace {

// Counters of a damaged file may sit at the limit; adding never wraps them.
int32_t SaturatedSum(int64_t a, int64_t b) {
  return static_cast<int32_t>(std::clamp<int64_t>(a + b, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

}  // namespace

std::string tclist::Open() {
  Count = 0;
  CurrentName.clear();
  // Cleared before loading, so that digests made from typed passwords of an older file are
  // written at the next save.
  Modified = false;
  return LoadFromFile(kChampionshipFileName);
}

bool tclist::Close() {
  return !Modified || SaveToFile(kChampionshipFileName);
}

int32_t tclist::FindPlayer(std::string_view name) const {
  // The cut matches the one AddPlayer stores, so an overlong name still finds its player.
  const std::string folded = FoldName(CutTo(name, kPlayerNameMax));
  for (int32_t slot = Count; slot >= 1; --slot) {
    if (FoldName(Records[slot].Name) == folded) return slot;
  }
  return 0;
}

bool tclist::AddPlayer(std::string_view name, std::string_view password) {
  const std::string cutName = CutTo(name, kPlayerNameMax);
  if (FindPlayer(cutName) != 0) return false;
  // With 7 players this gives 8; with 50 it gives 50 again, so the record in the last slot is
  // overwritten.
  Count = std::min(Count, kMaxPlayers - 1) + 1;
  Records[Count] = TPlayerRecord();
  Records[Count].Name = cutName;
  // Count must already include the new slot, or SetPassword would ignore it.
  SetPassword(Count, password);
  SortByScore();
  Modified = true;
  return true;
}

void tclist::DeleteCurrent() {
  if (CurrentName.empty()) return;
  const int32_t slot = FindPlayer(CurrentName);
  if (slot == 0) return;
  // With slot 2 of 4, records 3 and 4 move to 2 and 3, and slot 4 is then blanked.
  std::move(Records.begin() + slot + 1, Records.begin() + Count + 1, Records.begin() + slot);
  Records[Count] = TPlayerRecord();
  --Count;
  Modified = true;
}

std::optional<int32_t> tclist::RecordResult(int32_t enemiesLeft, int32_t ownSideLeft, bool easy) {
  if (CurrentName.empty()) return std::nullopt;
  // Not reached by the game, which records only for a registered player.
  const int32_t slot = FindPlayer(CurrentName);
  if (slot == 0) return std::nullopt;
  TPlayerRecord& record = Records[slot];
  record.Games = SaturatedSum(record.Games, 1);
  int64_t points = 0;
  if (ownSideLeft > 0) {
    record.Wins = SaturatedSum(record.Wins, 1);
    points = 10;
  } else {
    record.Loses = SaturatedSum(record.Loses, 1);
    // A loss with 1 enemy left gives 9 / 4 = 2, less 1 is 1; with 10 left it gives 0 less 1, so
    // -1. When not easy these become 10 and -10.
    points = (int64_t{10} - enemiesLeft) / 4;
    if (enemiesLeft > 0) --points;
  }
  if (!easy) points *= 10;
  record.Score = std::max(SaturatedSum(record.Score, points), 0);
  Modified = true;
  // The sort moves records within the array, so `record` may refer to another player from here on.
  SortByScore();
  return SaturatedSum(points, 0);
}

void tclist::SortByScore() {
  const auto first = Records.begin() + 1;
  const auto last = first + Count;
  std::stable_sort(first, last, [](const TPlayerRecord& a, const TPlayerRecord& b) {
    return a.Score > b.Score;
  });
  // Scores now fall from first to last, so whatever follows the first negative one is negative
  // too.
  const auto dropped =
      std::find_if(first, last, [](const TPlayerRecord& r) { return r.Score < 0; });
  std::fill(dropped, last, TPlayerRecord());
  Count = static_cast<int32_t>(dropped - first);
}

TPlayerRecord tclist::CurrentRecord() const {
  if (CurrentName.empty()) return TPlayerRecord();
  // After DeleteCurrent the name has no record, and FindPlayer's 0 picks the unused slot 0.
  return Records[FindPlayer(CurrentName)];
}

std::string tclist::CurrentCaption() const {
  if (CurrentName.empty()) return std::string();
  return RankTitle(CurrentRecord().Score, true) + CurrentName;
}

std::string tclist::CurrentCaptionWithScore() const {
  if (CurrentName.empty()) return std::string();
  return CurrentCaption() + " (" + std::to_string(CurrentRecord().Score) + ")";
}

void tclist::SetPassword(int32_t slot, std::string_view typed) {
  if (!ValidSlot(slot)) return;
  Records[slot].Password = DigestField(typed);
  Modified = true;
}

bool tclist::PasswordMatches(int32_t slot, std::string_view typed) const {
  return ValidSlot(slot) && DigestFieldMatches(Records[slot].Password, typed);
}

std::string PrepareChampionshipTable() {
  // An earlier table is saved first, because Open reads the same file back.
  CloseChampionshipTable();
  Championship.Table = std::make_unique<tclist>();
  return Championship.Table->Open();
}

bool CloseChampionshipTable() {
  if (!Championship.Table) return true;
  const bool saved = Championship.Table->Close();
  Championship.Table.reset();
  return saved;
}

}  // namespace vnr5
