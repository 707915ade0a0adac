// The two listings of the championship table, in fixed columns for a "Courier New" list box.
#include "records/championship_table.h"

namespace vnr5 {

namespace {

// Appends spaces while the line is shorter than `column`.
void PadTo(std::string& line, std::size_t column) {
  if (line.size() < column) line.append(column - line.size(), ' ');
}

std::string PlayerColumn(const PlayerRecord& record) {
  std::string line = RankTitle(record.Score, false) + record.Name;
  PadTo(line, 50);
  line += std::to_string(record.Score);
  PadTo(line, 60);
  return line;
}

}  // namespace

std::vector<std::string> ChampionshipTable::PlayerListLines() const {
  std::vector<std::string> lines;
  for (int32_t slot = 1; slot <= Count; ++slot) lines.push_back(PlayerColumn(Records[slot]));
  return lines;
}

int32_t ChampionshipTable::PlayerListSelection() const {
  for (int32_t slot = Count; slot >= 1; --slot) {
    if (Records[slot].Name == CurrentName) return slot - 1;
  }
  return -1;
}

std::vector<std::string> ChampionshipTable::RecordListLines() const {
  std::vector<std::string> lines = {
      "Player                                            score     wins      loses",
      std::string(81, '-')};
  for (int32_t slot = 1; slot <= Count; ++slot) {
    const PlayerRecord& record = Records[slot];
    std::string line = PlayerColumn(record) + std::to_string(record.Wins);
    PadTo(line, 70);
    line += std::to_string(record.Loses);
    PadTo(line, 80);
    lines.push_back(line);
  }
  return lines;
}

}  // namespace vnr5
