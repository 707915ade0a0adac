// Reading the folder of replays for the list.
#include "shell/replay_list.h"

#include <algorithm>
#include <ctime>
#include <filesystem>

#include "shell/replay_file.h"
#include "shell/replay_playback.h"
#include "shell/replay_recorder.h"

namespace vnr5 {

namespace {

// Turns a folder of replay files into the rows of the Replays dialog. ListReplays collects the
// paths with the replay extension, sorts them in descending order and hands each to Describe,
// which reads the file once and fills a row from its header and records. A file whose header
// cannot be read still gets a row, holding its path and result alone.
constexpr const char* kLevelNames[] = {"Normal", "Easy", "Cadet"};

std::string DateOf(int64_t startedAt) {
  const std::time_t started = static_cast<std::time_t>(startedAt);
  std::tm local{};
  localtime_r(&started, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
  return text;
}

std::string ResultOf(const ReplayRead& read) {
  if (!read.Error.empty()) return read.HeaderRead ? "Cut off" : "Not a replay";
  for (const ReplayRecord& record : read.Data.Records) {
    // The result need not be the last record: an End record can follow it.
    if (record.Kind != ReplayRecordKind::Result) continue;
    if (record.Standing.Result == kResultWon) return "Won";
    if (record.Standing.Result == kResultLost) return "Lost";
  }
  return "Not decided";
}

ReplayListing Describe(const std::string& file) {
  const ReplayRead read = ReadReplayFile(file);
  ReplayListing listing;
  listing.File = file;
  listing.Result = ResultOf(read);
  if (!read.HeaderRead) return listing;
  const ReplayHeader& header = read.Data.Header;
  listing.Date = DateOf(header.StartedAt);
  listing.Battle = header.Battle != 0 ? std::to_string(header.Battle) : "random";
  listing.Mode = header.Show ? "Show" : "Play";
  // The level is used as the index, so kLevelNames must keep the order of GameLevel.
  listing.Level = kLevelNames[static_cast<int>(header.Level)];
  const int32_t frames = read.Data.Records.empty() ? 0 : read.Data.Records.back().Frame;
  // 5400 frames at 60 a second are 90000 ms, "01:30". The product is 64-bit because frames times
  // 1000 outgrows 32 bits past 2147483 frames; a rate below 1 counts as 1.
  listing.Length = MinutesSeconds(int64_t{frames} * 1000 / std::max(header.FrameRate, 1));
  return listing;
}

}  // namespace

std::vector<ReplayListing> ListReplays(const std::string& folder) {
  std::vector<std::string> files;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.path().extension() == kReplayExtension) files.push_back(entry.path().string());
  }
  std::sort(files.rbegin(), files.rend());
  std::vector<ReplayListing> listings;
  listings.reserve(files.size());
  for (const std::string& file : files) listings.push_back(Describe(file));
  return listings;
}

}  // namespace vnr5
