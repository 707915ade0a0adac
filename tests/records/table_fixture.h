// A championship table test inside a fresh current folder, with Argon2id at its smallest cost so
// that registering players stays quick.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "records/championship_table.h"
#include "records/password.h"
#include "support/current_folder.h"
#include "support/temp_folder.h"

namespace vnr5::testing {

// "P" and the number: the players' names of the tests.
inline std::string PlayerName(int32_t number) {
  std::string name = "P";
  name += std::to_string(number);
  return name;
}

class TableTest : public ::testing::Test {
 protected:
  TableTest() : current_(folder_.File("")) { Passwords.Cost = {1, 8192}; }
  ~TableTest() override { ResetPasswords(); }

  // Adds players "P1", "P2", ... with password "pw" and scores given highest first, each won in
  // as few games as a save of ours could hold.
  static void AddScored(ChampionshipTable& table, std::initializer_list<int32_t> scores) {
    for (const int32_t score : scores) {
      const std::string name = PlayerName(table.Count + 1);
      ASSERT_TRUE(table.AddPlayer(name, "pw"));
      PlayerRecord& record = table.Records[table.FindPlayer(name)];
      record.Score = score;
      record.Wins = record.Games = static_cast<int32_t>((int64_t{score} + 99) / 100);
    }
    table.SortByScore();
  }

  TempFolder folder_;
  CurrentFolder current_;
};

}  // namespace vnr5::testing
