// vnr5tool players: the championship table of a data folder for whoever looks after the machine.
// "list" prints the players, "add" registers one and logs him on, "record" adds a finished game
// of the logged-on player, "admin-password" makes the settings line of an administrator password.
// Passwords are read from standard input, never from the command line, and never printed.
#include <termios.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "app/vnr5tool/commands.h"
#include "app/vnr5tool/json_line.h"
#include "app/vnr5tool/level_option.h"
#include "framework/file_replace.h"
#include "framework/text.h"
#include "framework/western_text.h"
#include "records/championship_table.h"
#include "records/password.h"
#include "shell/championship_result.h"
#include "world/game_state.h"

namespace vnr5::tool {

namespace {

struct PlayersOptions {
  std::string File = kChampionshipFileName;
  std::string Name;
  bool Won = false;
  bool Lost = false;
  GameLevel Level = GameLevel::Normal;
};

int Fail(const std::string& text) {
  std::fprintf(stderr, "vnr5tool players: %s\n", text.c_str());
  return 1;
}

// One line of standard input without its line end. From a terminal the typing is not echoed.
std::string ReadPassword() {
  const bool terminal = isatty(STDIN_FILENO) != 0;
  termios saved{};
  if (terminal && tcgetattr(STDIN_FILENO, &saved) == 0) {
    std::fprintf(stderr, "Password: ");
    termios quiet = saved;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
  }
  std::string line;
  std::getline(std::cin, line);
  if (terminal) {
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
    std::fprintf(stderr, "\n");
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return PasswordBytes(line);
}

// The table of the file; a file cut short or damaged is reported, and only listing goes on with
// it, so that no change is ever saved over records the cut or the damage has hidden.
std::optional<ChampionshipTable> LoadTable(const std::string& file, bool forChange) {
  ChampionshipTable table;
  const std::string message = table.LoadFromFile(file);
  if (message.empty()) return table;
  Fail(message);
  if (forChange) return std::nullopt;
  return table;
}

// Applies the table's changes to the file as it stands now, whatever another program of ours
// saved since it was read.
int Save(ChampionshipTable& table, const std::string& file) {
  std::error_code why;
  return table.SaveChanges(file, &why) ? 0 : Fail(CannotWriteText(file, why));
}

int RunList(const PlayersOptions& options) {
  const auto table = LoadTable(options.File, false);
  for (int32_t slot = 1; slot <= table->Count; ++slot) {
    const PlayerRecord& record = table->Records[slot];
    PrintJsonLine({{"rank", slot},
                   {"name", JsonText(record.Name)},
                   {"score", record.Score},
                   {"wins", record.Wins},
                   {"loses", record.Loses},
                   {"games", record.Games},
                   {"current", record.Name == table->CurrentName}});
  }
  return 0;
}

int RunAdd(const PlayersOptions& options) {
  const auto name = Utf8ToWestern(options.Name);
  if (!name || HasControlCharacter(*name)) {
    return Fail("the name holds characters the game cannot store");
  }
  if (name->empty()) return Fail("You must enter a Name");
  auto table = LoadTable(options.File, true);
  if (!table) return 1;
  const std::string password = ReadPassword();
  if (password.empty()) return Fail("You must enter a password");
  if (!table->AddPlayer(*name, password)) {
    return Fail("Cannot add player because a player \"" + options.Name +
                "\" already exists in the player list");
  }
  const PasswordField digest = table->Records[table->FindPlayer(*name)].Password;
  table->LogOn(*name);
  if (const int status = Save(*table, options.File)) return status;
  // Another program may have registered the name while the digest was made.
  const int32_t slot = table->FindPlayer(*name);
  if (slot == 0 || table->Records[slot].Password != digest) {
    return Fail("Cannot add player because a player \"" + options.Name +
                "\" already exists in the player list");
  }
  PrintJsonLine({{"added", JsonText(table->Records[slot].Name)}, {"current", true}});
  return 0;
}

int RunRecord(const PlayersOptions& options) {
  if (options.Won == options.Lost) return Fail("give one of --won and --lost");
  auto table = LoadTable(options.File, true);
  if (!table) return 1;
  if (table->CurrentName.empty() || table->FindPlayer(table->CurrentName) == 0) {
    return Fail("nobody is logged on");
  }
  const std::string name = table->CurrentName;
  RecordGameResult(*table, options.Won, options.Level);
  if (const int status = Save(*table, options.File)) return status;
  const PlayerRecord record = table->Records[table->FindPlayer(name)];
  PrintJsonLine({{"name", JsonText(record.Name)},
                 {"points", Game.LastPoints},
                 {"score", record.Score},
                 {"rank", table->FindPlayer(record.Name)}});
  return 0;
}

int RunAdminPassword() {
  const std::string password = ReadPassword();
  if (password.empty()) return Fail("You must enter a password");
  const std::string stored = PasswordString(password);
  if (stored.empty()) return Fail("not enough memory for the password digest");
  PrintJsonLine({{"setting", "ADMINISTRATORPASSWORD " + stored}});
  return 0;
}

CommandRunner DefinePlayers(CLI::App& command) {
  auto options = std::make_shared<PlayersOptions>();
  command.require_subcommand(1);
  command.add_option("--file", options->File, "the table file")->capture_default_str();
  CLI::App* list = command.add_subcommand("list", "one line per player, in table order");
  CLI::App* add = command.add_subcommand(
      "add", "registers NAME and logs him on; the password is read from standard input");
  add->add_option("NAME", options->Name, "the player's name")->required();
  CLI::App* record =
      command.add_subcommand("record", "adds a finished game of the logged-on player");
  record->add_flag("--won", options->Won, "the battle was won");
  record->add_flag("--lost", options->Lost, "the battle was lost");
  AddLevelOptions(*record, options->Level, "normal");
  CLI::App* admin = command.add_subcommand(
      "admin-password",
      "prints the settings line of the administrator password read from standard input");
  return [=] {
    if (list->parsed()) return RunList(*options);
    if (add->parsed()) return RunAdd(*options);
    if (record->parsed()) return RunRecord(*options);
    if (admin->parsed()) return RunAdminPassword();
    return 2;
  };
}

}  // namespace

const Command kPlayersCommand = {"players", "the championship table of the data folder",
                                 DefinePlayers};

}  // namespace vnr5::tool
