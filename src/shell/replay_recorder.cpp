// The replay being recorded and the folder of replays.
#include "shell/replay_recorder.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <vector>

#include "framework/message_box.h"
#include "shell/frame_loop.h"
#include "shell/game_flow.h"
#include "shell/settings.h"
#include "version.h"
#include "world/flight.h"
#include "world/game_state.h"
#include "world/model_templates.h"
#include "world/weapons.h"
#include "world/world_digest.h"
#include "world/world_list.h"

namespace vnr5 {

// Writes the running battle to disk as a stream of records and looks after the folder that holds
// them. StartRecording opens a ".part" file and writes the header, the Record functions append to
// Pending, and WriteOut moves Pending into the file at results, checkpoints and the end.
// FinishRecording adds the closing records, renames the file and removes the oldest replays. The
// shared ReplayRecorder holds it all; while Recording is false the Record functions do nothing, so
// callers need not ask first. A failure ends in Fail, which gives up this recording but not the
// battle.
ReplayRecorderState ReplayRecorder;

namespace {

// Tries further names "-2" .. this for two battles started in the same second.
constexpr int kMostNameTries = 99;

void Append(const ReplayRecord& record) {
  ReplayRecorder.Pending += EncodeReplayRecord(record);
}

ReplayRecord RecordAt(ReplayRecordKind kind) {
  return RecordOf(kind, FrameLoop.FrameNumber);
}

void Fail(const std::string& what) {
  ReplayRecorderState& r = ReplayRecorder;
  // Problem stays set until ResetReplayRecorder, so a folder that cannot be written is told once
  // and not again at each battle. The clean-up below runs every time.
  if (r.Problem.empty()) {
    r.Problem = "The battle is not recorded: " + what + ".";
    ShowMessage(r.Problem);
  }
  r.File.reset();
  if (!r.PartPath.empty()) std::remove(r.PartPath.c_str());
  r.Recording = false;
}

void WriteOut() {
  ReplayRecorderState& r = ReplayRecorder;
  if (!r.Recording || r.Pending.empty()) return;
  // The flush hands the bytes to the system, so a crash of the program afterwards loses only what
  // is still in Pending.
  const bool written =
      std::fwrite(r.Pending.data(), 1, r.Pending.size(), r.File.get()) == r.Pending.size() &&
      std::fflush(r.File.get()) == 0;
  r.Pending.clear();
  if (!written) Fail("\"" + r.PartPath + "\" cannot be written: " + std::strerror(errno));
}

// "20261218-081502-battle-7" or "20261218-081502-random", from the battle's start.
std::string ReplayName(const ReplayHeader& header) {
  const std::time_t started = static_cast<std::time_t>(header.StartedAt);
  std::tm local{};
  localtime_r(&started, &local);
  char stamp[32];
  // Fixed-width fields with the largest unit first make the order of names the order of start
  // times, which RemoveOldest and ListReplays sort by.
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  std::string name = stamp;
  if (header.Battle != 0) {
    name += "-battle-";
    name += std::to_string(header.Battle);
  } else {
    name += "-random";
  }
  return name;
}

// Opens a new ".part" file of that name or one with a number after it; never an existing one.
bool OpenPart(const std::string& folder, const std::string& name) {
  ReplayRecorderState& r = ReplayRecorder;
  // The first try is the plain name; the second gives "name-2.replay.part", and so on.
  for (int n = 1; n <= kMostNameTries; ++n) {
    std::string base = folder + "/" + name;
    if (n > 1) {
      base += "-";
      base += std::to_string(n);
    }
    r.FinalPath = base + kReplayExtension;
    r.PartPath = r.FinalPath + kPartExtension;
    // A finished replay of that name must be looked for separately, because the exclusive open
    // below only guards the ".part" name.
    if (std::filesystem::exists(r.FinalPath)) continue;
    // O_EXCL makes the creation fail if the file exists, even when another program makes it at
    // this moment; EEXIST then leads to the next number.
    const int fd =
        open(r.PartPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) break;
    r.File.reset(fdopen(fd, "wb"));
    if (r.File) return true;
    close(fd);
    break;
  }
  // Fail removes the file PartPath names, so a path that was not opened must not stay there.
  r.PartPath.clear();
  return false;
}

bool IsReplayName(const std::filesystem::path& path, std::string_view extension) {
  const std::string name = path.filename().string();
  // Names made by ReplayName begin with the year. Files that do not begin with a digit are
  // therefore neither renamed nor removed by the functions below.
  return name.size() > extension.size() && !name.empty() && name[0] >= '0' && name[0] <= '9' &&
         name.ends_with(extension);
}

// A ".part" file no program is writing any more becomes a replay cut off where it stops.
void KeepLeftoverParts(const std::string& folder) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::filesystem::path& part = entry.path();
    if (!IsReplayName(part, kPartExtension) || part.string() == ReplayRecorder.PartPath) continue;
    std::filesystem::path replay = part;
    // Drops the last extension only: "x.replay.part" becomes "x.replay".
    replay.replace_extension();
    // A replay already under that name is kept, and the leftover stays as it is.
    if (!std::filesystem::exists(replay, error)) std::filesystem::rename(part, replay, error);
  }
}

void RemoveOldest(const std::string& folder) {
  std::error_code error;
  std::vector<std::filesystem::path> replays;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (IsReplayName(entry.path(), kReplayExtension)) replays.push_back(entry.path());
  }
  // Returning here also keeps the unsigned subtraction below from wrapping around.
  if (replays.size() <= static_cast<std::size_t>(kKeptReplays)) return;
  // The names start with the battle's date and time.
  std::sort(replays.begin(), replays.end());
  // With 203 replays and 200 kept, the first 3 in name order are removed.
  const std::size_t extra = replays.size() - kKeptReplays;
  for (std::size_t i = 0; i < extra; ++i) std::filesystem::remove(replays[i], error);
}

void AddFileDigest(uint64_t& hash, const std::string& name) {
  // One FNV-1a step: xor the byte in, then multiply by the 64-bit prime, letting it wrap. The hash
  // runs on through name and content, so the order of the files counts too.
  const auto add = [&hash](unsigned char b) { hash = (hash ^ b) * 0x100000001B3ull; };
  for (char c : name) add(static_cast<unsigned char>(c));
  // The zero byte marks where the name ends and the content begins.
  add(0);
  std::ifstream file(name, std::ios::binary);
  char chunk[65536];
  // The last read usually fills only part of the chunk and fails; gcount lets those bytes in
  // before the loop ends. A file that cannot be opened adds its name alone.
  while (file.read(chunk, sizeof chunk) || file.gcount() > 0) {
    for (std::streamsize i = 0; i < file.gcount(); ++i) add(static_cast<unsigned char>(chunk[i]));
  }
}

}  // namespace

void ResetReplayRecorder() {
  ReplayRecorderState& r = ReplayRecorder;
  r.File.reset();
  // PartPath may outlive a recording that failed, so the file is removed only while one is open.
  if (r.Recording && !r.PartPath.empty()) std::remove(r.PartPath.c_str());
  ReplayRecorder = ReplayRecorderState();
}

uint64_t PlayDataDigest() {
  uint64_t hash = 0xCBF29CE484222325ull;
  for (const char* name :
       {kPlayerShipFile, kEnemyShipFile, kRocketModelFile, kWreckModelFile, kFireModelFile}) {
    AddFileDigest(hash, name);
  }
  return hash;
}

ReplayHeader CurrentBattleHeader(bool show, int64_t startedAt) {
  ReplayHeader header;
  header.ProgramVersion = kGameVersion;
  header.DataDigest = PlayDataDigest();
  header.StartedAt = startedAt;
  header.Battle = Game.GameNumber;
  header.Show = show;
  header.Level = Game.Level;
  header.EnemyCount = Game.EnemyCount;
  // ReadValue stores the frame rate unclamped, so it is brought into range here before playback
  // relies on it.
  header.FrameRate = std::clamp(Settings.ForceFramesPerSecond, kMinFrameRate, kMaxFrameRate);
  return header;
}

void StartRecording(const ReplayHeader& header) {
  // The closing records digest the world as it stands now, so this must run while the battle
  // before is still in place.
  FinishRecording();
  ReplayRecorderState& r = ReplayRecorder;
  if (r.Folder.empty()) return;
  std::error_code error;
  std::filesystem::create_directories(r.Folder, error);
  KeepLeftoverParts(r.Folder);
  if (!OpenPart(r.Folder, ReplayName(header))) {
    Fail("no file can be made in \"" + r.Folder + "\": " + std::strerror(errno));
    return;
  }
  // Must come before the inputs below, which RecordBattleInput would otherwise ignore.
  r.Recording = true;
  r.ResultWritten = false;
  r.Pending = EncodeReplayHeader(header);
  // Held turns and the gun carry over from the battle before.
  for (int32_t key = 1; key <= kTurnKeyCount; ++key) {
    // Keys count from 1, the arrays from 0. Playback first lets go of everything, then these
    // records press again what was held.
    const float share = TurnKeys.Held[key - 1] ? TurnKeys.Share[key - 1] : 0.0f;
    if (share > 0) RecordBattleInput({BattleInputKind::Turn, key, share});
  }
  if (Weapons.FireKeyHeld) RecordBattleInput({BattleInputKind::Gun, 0, 1});
  // Puts the header on disk at once, so even a battle broken off early leaves a file that can be
  // described.
  WriteOut();
}

void RecordBattleInput(const BattleInput& input) {
  if (!ReplayRecorder.Recording) return;
  Append(InputRecord(FrameLoop.FrameNumber, input));
}

void RecordClockSeed(uint32_t seed) {
  if (!ReplayRecorder.Recording) return;
  ReplayRecord record = RecordAt(ReplayRecordKind::Seed);
  record.Value = seed;
  Append(record);
}

void RecordFrameStart(int32_t elapsedMs) {
  if (!ReplayRecorder.Recording) return;
  ReplayRecord record = RecordAt(ReplayRecordKind::Elapsed);
  // Value is unsigned, so a negative time is recorded as 0 instead of a huge number.
  record.Value = static_cast<uint32_t>(std::max(elapsedMs, 0));
  Append(record);
}

void RecordFrameEnd() {
  ReplayRecorderState& r = ReplayRecorder;
  if (!r.Recording) return;
  // ResultWritten limits a battle to one result, though the game's result stays set in later
  // frames.
  if (!r.ResultWritten && Game.GameResult != kResultOpen) {
    ReplayRecord record = RecordAt(ReplayRecordKind::Result);
    record.Standing = CurrentStanding();
    record.Digest = DigestValue(WorldDigest());
    Append(record);
    r.ResultWritten = true;
    WriteOut();
  }
  // Checked after the result, the order in which PlayFrameEnd reads the two.
  if (FrameLoop.FrameNumber % kReplayCheckpointFrames == 0) {
    ReplayRecord record = RecordAt(ReplayRecordKind::Checkpoint);
    record.Digest = DigestValue(WorldDigest());
    Append(record);
    WriteOut();
  }
}

void FinishRecording() {
  ReplayRecorderState& r = ReplayRecorder;
  if (!r.Recording) return;
  // A battle left undecided gets its standing here. PlayFrameStart reads it, since it follows the
  // checkpoint of the same frame.
  if (!r.ResultWritten) {
    ReplayRecord record = RecordAt(ReplayRecordKind::Result);
    record.Standing = CurrentStanding();
    record.Digest = DigestValue(WorldDigest());
    Append(record);
  }
  ReplayRecord end = RecordAt(ReplayRecordKind::End);
  end.Digest = DigestValue(WorldDigest());
  Append(end);
  WriteOut();
  // WriteOut may have failed and cleared Recording; the file is then already closed and removed.
  if (!r.Recording) return;
  r.Recording = false;
  // Closing can still report a write error, so it is checked before the file takes its final name.
  if (!CloseFile(r.File)) {
    Fail("\"" + r.PartPath + "\" cannot be written");
    return;
  }
  if (std::rename(r.PartPath.c_str(), r.FinalPath.c_str()) != 0) {
    Fail("\"" + r.PartPath + "\" cannot be renamed: " + std::strerror(errno));
    return;
  }
  // The file no longer has this name, and nothing later should try to remove it.
  r.PartPath.clear();
  // Runs after the rename so that the new replay counts among those kept.
  RemoveOldest(r.Folder);
  if (r.Finished) r.Finished(r.FinalPath);
}

// Writes no closing records, shows no message and does not call Finished, unlike FinishRecording.
void AbandonRecording() {
  ReplayRecorderState& r = ReplayRecorder;
  if (!r.Recording) return;
  r.File.reset();
  std::remove(r.PartPath.c_str());
  r.PartPath.clear();
  r.Recording = false;
}

BattleStanding CurrentStanding() {
  BattleStanding standing;
  standing.Result = Game.GameResult;
  standing.Friends = Game.FriendsAlive;
  standing.Enemies = Game.EnemiesAlive;
  // Slots count from 1; each occupied one adds 1 to Bodies.
  for (int32_t s = 1; s <= World.SlotCount; ++s) standing.Bodies += World.At(s) != nullptr;
  return standing;
}

}  // namespace vnr5
