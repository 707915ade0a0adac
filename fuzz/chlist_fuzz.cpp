// The championship table "ChList.dat": loaded, listed, saved and loaded again. The second load
// must give the records the first one took, or a save of ours has lost or changed a player.
#include <cstdlib>
#include <filesystem>

#include "framework/damaged_copy.h"
#include "fuzz_support.h"
#include "records/championship_table.h"
#include "records/password.h"

namespace {

bool SameTable(const vnr5::ChampionshipTable& a, const vnr5::ChampionshipTable& b) {
  if (a.Count != b.Count || a.CurrentName != b.CurrentName) return false;
  for (int32_t slot = 1; slot <= a.Count; ++slot) {
    const vnr5::PlayerRecord& x = a.Records[slot];
    const vnr5::PlayerRecord& y = b.Records[slot];
    if (x.Name != y.Name || x.Password != y.Password || x.Wins != y.Wins || x.Loses != y.Loses ||
        x.Games != y.Games || x.Score != y.Score) {
      return false;
    }
  }
  return true;
}

// A damaged table is kept beside itself under a new name for every new content.
void RemoveDamagedCopies(const std::string& fileName) {
  const std::filesystem::path path(fileName);
  const std::string kept = path.filename().string() + vnr5::kDamagedSuffix;
  for (const auto& entry : std::filesystem::directory_iterator(path.parent_path())) {
    if (entry.path().filename().string().starts_with(kept)) std::filesystem::remove(entry.path());
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Typed passwords of older tables become digests on loading; at the least cost libsodium takes
  // the conversion checks the same code without a tenth of a second per player.
  vnr5::Passwords.Cost = {1, 8192};
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vnr5;
  const std::string file = fuzz::WriteInput(kChampionshipFileName, data, size);
  ChampionshipTable table;
  table.LoadFromFile(file);
  table.PlayerListLines();
  table.PlayerListSelection();
  table.RecordListLines();
  table.CurrentCaptionWithScore();
  RemoveDamagedCopies(file);
  if (!table.SaveToFile(file)) std::abort();
  ChampionshipTable again;
  if (!again.LoadFromFile(file).empty() || !SameTable(table, again)) std::abort();
  return 0;
}
