// The bytes of "ChList.dat" for tests that read or damage it: the whole file, and its records
// scrambled with the masks of a file our own save wrote.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "records/championship_table.h"
#include "records/player_record.h"
#include "support/read_all.h"

namespace vnr5::testing {

inline constexpr std::size_t kTableHeader = 36;

inline std::vector<uint8_t> FileBytes(const std::string& name = kChampionshipFileName) {
  const std::string text = ReadAll(name);
  return std::vector<uint8_t>(text.begin(), text.end());
}

inline void WriteBytes(const std::vector<uint8_t>& bytes) {
  const std::string text(bytes.begin(), bytes.end());
  std::FILE* file = std::fopen(kChampionshipFileName, "wb");
  std::fwrite(text.data(), 1, text.size(), file);
  std::fclose(file);
}

// The scramble masks of a saved file, found from a record whose plain bytes are known: every
// record of that file is scrambled with the same masks.
inline PlayerRecordBytes MaskOf(const std::vector<uint8_t>& file, const PlayerRecord& known,
                                int32_t slot) {
  const PlayerRecordBytes plain = EncodeRecord(known);
  PlayerRecordBytes mask{};
  for (std::size_t i = 0; i < mask.size(); ++i) {
    mask[i] = file[kTableHeader + (slot - 1) * kPlayerRecordSize + i] ^ plain[i];
  }
  return mask;
}

inline void PutRecord(std::vector<uint8_t>& file, const PlayerRecordBytes& plain,
                      const PlayerRecordBytes& mask, int32_t slot) {
  for (std::size_t i = 0; i < mask.size(); ++i) {
    file[kTableHeader + (slot - 1) * kPlayerRecordSize + i] = plain[i] ^ mask[i];
  }
}

}  // namespace vnr5::testing
