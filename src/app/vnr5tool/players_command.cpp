// vnr5tool players: the championship table of a data folder for whoever looks after the machine.
// "list" prints the players, "add" registers one and logs him on, "record" adds a finished game
// of the logged-on player, "delete" removes a player, "password" changes his password, "check"
// tells whether a password is his, "admin-password" makes the settings line of an administrator
// password. Passwords are read from standard input, never from the command line, and never
// printed.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/vnr5tool/commands.h"
#include "app/vnr5tool/json_line.h"
#include "app/vnr5tool/level_option.h"
#include "app/vnr5tool/password_input.h"
#include "framework/file_replace.h"
#include "framework/game_folders.h"
#include "framework/western_text.h"
#include "records/championship_table.h"
#include "records/password.h"
#include "records/registration.h"
#include "shell/championship_result.h"
#include "world/game_state.h"

namespace vnr5::tool {

namespace {

struct PlayersOptions {
  // Empty: the table of the game's folders.
  std::string File;
  std::string Name;
  bool ReplaceLast = false;
  bool Won = false;
  bool Lost = false;
  GameLevel Level = GameLevel::Normal;
};

int Fail(const std::string& text) {
  std::fprintf(stderr, "vnr5tool players: %s\n", text.c_str());
  return 1;
}

// Why the player cannot be added, in UTF-8; for a full table with the choice that makes room.
int FailToAdd(const std::string& refusal) {
  if (refusal == kTableFull) {
    return Fail(kTableFull + "; --replace-last gives the last place to the new player");
  }
  return Fail(WesternToUtf8(refusal));
}

// The password line of standard input; nothing, told, when the line is too long to be read.
std::optional<std::string> ReadGivenPassword() {
  std::optional<std::string> password = ReadPassword();
  if (!password) Fail(kPasswordLineTooLong);
  return password;
}

// A player's new password: also refused, told, when empty or longer than the table checks.
std::optional<std::string> ReadNewPassword() {
  std::optional<std::string> password = ReadGivenPassword();
  if (!password) return std::nullopt;
  std::string refusal = PasswordRefusal(*password);
  if (password->empty()) refusal = "You must enter a password";
  if (refusal.empty()) return password;
  Fail(refusal);
  return std::nullopt;
}

// The table of the file; a file cut short or damaged is reported, and only reading goes on with
// it, so that no change is ever saved over records the cut or the damage has hidden. Reading
// leaves a damaged file alone; a change keeps it beside itself.
std::optional<ChampionshipTable> LoadTable(const std::string& file, bool forChange) {
  ChampionshipTable table;
  const std::string message =
      table.LoadFromFile(file, forChange ? DamagedFile::KeptBeside : DamagedFile::LeftAlone);
  if (message.empty()) return table;
  Fail(message);
  if (forChange) return std::nullopt;
  return table;
}

// The slot of the player the command line names; 0, told, when the table has none such.
int32_t NamedSlot(const ChampionshipTable& table, const std::string& typed) {
  if (const std::string refusal = NameRefusal(typed); !refusal.empty()) {
    Fail(refusal);
    return 0;
  }
  const int32_t slot = table.FindPlayer(*Utf8ToWestern(typed));
  if (slot == 0) Fail("no player \"" + typed + "\" in the player list");
  return slot;
}

struct NamedPlayer {
  ChampionshipTable Table;
  int32_t Slot = 0;
};

// The table (as LoadTable) and the slot of the player the command line names; nothing, told,
// when either cannot be had.
std::optional<NamedPlayer> LoadNamed(const PlayersOptions& options, bool forChange) {
  auto table = LoadTable(options.File, forChange);
  if (!table) return std::nullopt;
  const int32_t slot = NamedSlot(*table, options.Name);
  if (slot == 0) return std::nullopt;
  return NamedPlayer{std::move(*table), slot};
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
  if (const std::string refusal = NameRefusal(options.Name); !refusal.empty()) {
    return Fail(refusal);
  }
  const std::string name = *Utf8ToWestern(options.Name);
  if (name.empty()) return Fail("You must enter a Name");
  auto table = LoadTable(options.File, true);
  if (!table) return 1;
  const WhenFull whenFull = options.ReplaceLast ? WhenFull::ReplaceLast : WhenFull::Refuse;
  if (const std::string refusal = table->AddRefusal(name, whenFull); !refusal.empty()) {
    return FailToAdd(refusal);
  }
  const std::optional<std::string> password = ReadNewPassword();
  if (!password) return 1;
  table->AddPlayer(name, *password, whenFull);
  const PasswordField digest = table->Records[table->FindPlayer(name)].Password;
  table->LogOn(name);
  if (const int status = Save(*table, options.File)) return status;
  // Another program may have registered the name, or filled the table, while the digest was made.
  const int32_t slot = table->FindPlayer(name);
  if (slot == 0 || table->Records[slot].Password != digest) {
    return FailToAdd(table->AddRefusal(name, whenFull));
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

int RunDelete(const PlayersOptions& options) {
  auto player = LoadNamed(options, true);
  if (!player) return 1;
  const std::string name = player->Table.Records[player->Slot].Name;
  player->Table.DeletePlayer(name);
  if (const int status = Save(player->Table, options.File)) return status;
  PrintJsonLine({{"deleted", JsonText(name)}});
  return 0;
}

int RunPassword(const PlayersOptions& options) {
  auto player = LoadNamed(options, true);
  if (!player) return 1;
  const std::optional<std::string> password = ReadNewPassword();
  if (!password) return 1;
  const std::string name = player->Table.Records[player->Slot].Name;
  player->Table.SetPassword(player->Slot, *password);
  if (const int status = Save(player->Table, options.File)) return status;
  // Another program may have deleted him while the digest was made.
  if (NamedSlot(player->Table, options.Name) == 0) return 1;
  PrintJsonLine({{"changed", JsonText(name)}});
  return 0;
}

// Reads only: exit status 0 when the password is the player's, 1 when not.
int RunCheck(const PlayersOptions& options) {
  const auto player = LoadNamed(options, false);
  if (!player) return 1;
  const std::optional<std::string> password = ReadGivenPassword();
  if (!password) return 1;
  if (!player->Table.PasswordMatches(player->Slot, *password)) {
    return Fail("The password is not the same");
  }
  PrintJsonLine({{"name", JsonText(player->Table.Records[player->Slot].Name)}, {"matches", true}});
  return 0;
}

int RunAdminPassword() {
  const std::optional<std::string> password = ReadGivenPassword();
  if (!password) return 1;
  if (password->empty()) return Fail("You must enter a password");
  const std::string stored = PasswordString(*password);
  if (stored.empty()) return Fail("not enough memory for the password digest");
  PrintJsonLine({{"setting", "ADMINISTRATORPASSWORD " + stored}});
  return 0;
}

CommandRunner DefinePlayers(CLI::App& command) {
  auto options = std::make_shared<PlayersOptions>();
  command.require_subcommand(1);
  command.add_option("--file", options->File,
                     "the table file (default: ChList.dat in the folder of the player's files)");
  CLI::App* list = command.add_subcommand("list", "one line per player, in table order");
  CLI::App* add = command.add_subcommand(
      "add", "registers NAME and logs him on; the password is read from standard input");
  add->add_flag("--replace-last", options->ReplaceLast,
                "on a full table the player in the last place makes room");
  CLI::App* record =
      command.add_subcommand("record", "adds a finished game of the logged-on player");
  record->add_flag("--won", options->Won, "the battle was won");
  record->add_flag("--lost", options->Lost, "the battle was lost");
  AddLevelOptions(*record, options->Level, "normal");
  CLI::App* remove = command.add_subcommand("delete", "removes the player NAME");
  CLI::App* password = command.add_subcommand(
      "password", "changes the password of NAME to the one read from standard input");
  CLI::App* check = command.add_subcommand(
      "check", "exits 0 when the password read from standard input is that of NAME, 1 when not");
  for (CLI::App* named : {add, remove, password, check}) {
    named->add_option("NAME", options->Name, "the player's name")->required();
  }
  CLI::App* admin = command.add_subcommand(
      "admin-password",
      "prints the settings line of the administrator password read from standard input");
  return [=] {
    if (options->File.empty()) options->File = SavesFile(kChampionshipFileName);
    if (list->parsed()) return RunList(*options);
    if (add->parsed()) return RunAdd(*options);
    if (record->parsed()) return RunRecord(*options);
    if (remove->parsed()) return RunDelete(*options);
    if (password->parsed()) return RunPassword(*options);
    if (check->parsed()) return RunCheck(*options);
    if (admin->parsed()) return RunAdminPassword();
    return 2;
  };
}

}  // namespace

const Command kPlayersCommand = {"players", "the championship table of the data folder",
                                 DefinePlayers};

}  // namespace vnr5::tool
