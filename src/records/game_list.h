// The list of game numbers in "GameList.dat" and the Show choice taken from the Game List dialog:
// a random game, a random game from the list, or the selected game. A game number reseeds the
// random generator at every world step, so the same number replays the same battle.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace vnr5 {

inline constexpr char kGameListFileName[] = "GameList.dat";

// Values of GameListState::ShowGameMode, the items of the dialog's "Show game" choice.
inline constexpr int32_t kShowRandom = 0;
inline constexpr int32_t kShowRandomFromList = 1;
inline constexpr int32_t kShowSelected = 2;
// No choice taken yet (program start); -1 after closing the dialog with no item chosen.
inline constexpr int32_t kShowNotChosen = 3;

struct GameListState {
  int32_t ShowGameMode = kShowNotChosen;
};
extern GameListState GameList;
void ResetGameList();

// The lines of the file, ended by CR, LF or CR LF, in file order; empty when there is no file.
std::vector<std::string> ReadGameListFile(const std::string& fileName);
// One line each, ended by CR LF, replacing the file whole; false, the old file intact and `why`
// the reason on failure.
bool WriteGameListFile(const std::string& fileName, const std::vector<std::string>& lines,
                       std::error_code* why = nullptr);

// The list's order: character by character, letters compared in one case ("10" before "9").
bool GameLineLess(std::string_view a, std::string_view b);
void SortGameLines(std::vector<std::string>& lines);
// Whether a line equals the text without regard to letter case.
bool HasGameLine(const std::vector<std::string>& lines, std::string_view text);
// Puts the text at its sorted place and returns that index.
int32_t InsertGameLine(std::vector<std::string>& lines, const std::string& text);
// The line read as a decimal integer; 0 when it is not one or does not fit.
int32_t GameNumberOf(std::string_view line);

// Takes over the dialog's choice as it closes: `mode` is the chosen item (-1 for none), `selected`
// the index of the selected line (-1 for none). Sets ShowGameMode, and the game's number and
// random flag as the choice says. Random draws leave the game's generator where it was.
void TakeOverShowChoice(int32_t mode, const std::vector<std::string>& lines, int32_t selected,
                        int32_t& gameNumber, bool& randomGame);

}  // namespace vnr5
