// Reading, writing and ordering the game list, and taking over the Show choice.
#include "records/game_list.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>

#include "engine/random.h"
#include "framework/file_replace.h"
#include "framework/text.h"

namespace vnr5 {

// Holds the game list as text lines, moves it between file and memory, and turns the dialog's
// choice into the number of a game. A line becomes a number only when a choice is taken. Sorting
// and insertion share one ordering, and insertion relies on the list being sorted already, while
// the membership test scans the whole list and needs no order.
GameListState GameList;

void ResetGameList() {
  GameList = GameListState();
}

std::vector<std::string> ReadGameListFile(const std::string& fileName) {
  std::ifstream file(fileName, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end;
    // CR then LF is skipped as one line end, but an empty line is kept: "7\r\n\r\n9" gives "7", ""
    // and "9". A line end closing the text adds no empty line.
    if (start < text.size() && text[start] == '\r') ++start;
    if (start < text.size() && text[start] == '\n') ++start;
  }
  return lines;
}

bool WriteGameListFile(const std::string& fileName, const std::vector<std::string>& lines,
                       std::error_code* why) {
  std::string text;
  for (const auto& line : lines) text += line + "\r\n";
  return ReplaceFileContent(fileName, text, why);
}

bool GameLineLess(std::string_view a, std::string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    // Compared as unsigned bytes, since a signed char would put characters from 128 up before the
    // digits.
    return static_cast<unsigned char>(UpCaseChar(x)) < static_cast<unsigned char>(UpCaseChar(y));
  });
}

void SortGameLines(std::vector<std::string>& lines) {
  std::stable_sort(lines.begin(), lines.end(),
                   [](const std::string& a, const std::string& b) { return GameLineLess(a, b); });
}

bool HasGameLine(const std::vector<std::string>& lines, std::string_view text) {
  const std::string folded = UpperCaseStr(text);
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& line) { return UpperCaseStr(line) == folded; });
}

int32_t InsertGameLine(std::vector<std::string>& lines, const std::string& text) {
  const auto at = std::upper_bound(
      lines.begin(), lines.end(), text,
      [](const std::string& a, const std::string& b) { return GameLineLess(a, b); });
  // Taken before the insertion, which may invalidate the iterator. Equal lines stay ahead of the
  // new one.
  const auto index = at - lines.begin();
  lines.insert(at, text);
  return static_cast<int32_t>(index);
}

int32_t GameNumberOf(std::string_view line) {
  int32_t number = 0;
  // The whole line must be consumed: "12a" stops at the 'a' and gives 0, as does "+5", while "-5"
  // gives -5.
  const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), number);
  return error == std::errc() && end == line.data() + line.size() && !line.empty() ? number : 0;
}

namespace {

// A draw from the clock's seed that leaves the game's sequence untouched.
int32_t DrawFromClock(int32_t n) {
  const uint32_t kept = Random.Seed;
  SeedFromClock();
  const int32_t value = RandomInt(n);
  Random.Seed = kept;
  return value;
}

}  // namespace

void TakeOverShowChoice(int32_t mode, const std::vector<std::string>& lines, int32_t selected,
                        int32_t& gameNumber, bool& randomGame) {
  // Stored even when no game results: an invalid selection, an empty list or a mode of -1 leaves
  // the number and flag as they were.
  GameList.ShowGameMode = mode;
  const auto count = static_cast<int32_t>(lines.size());
  if (mode == kShowSelected) {
    if (selected < 0 || selected >= count) return;
    gameNumber = GameNumberOf(lines[selected]);
    randomGame = false;
  } else if (mode == kShowRandomFromList) {
    if (count == 0) return;
    gameNumber = GameNumberOf(lines[DrawFromClock(count)]);
    randomGame = false;
  } else if (mode == kShowRandom) {
    gameNumber = DrawFromClock(2147483647);
    randomGame = true;
  }
}

}  // namespace vnr5
