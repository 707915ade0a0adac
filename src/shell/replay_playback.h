// Playing a replay: the recorded battle started again from its number, mode and level, each
// recorded input carried out at its frame, the recorded times and clock seeds given back, and
// the world's digest compared at every checkpoint, at the result and at the end. The first
// difference stops the playback there. The player's own inputs do not reach the battle; the pause,
// single frames and the speed are the viewer's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "shell/replay_file.h"

namespace vnr5 {

enum class ReplayStage {
  // No replay: the battle is the player's.
  None,
  Playing,
  // The replay reached its end, every digest equal.
  Ended,
  // A digest differed: the world stands at that frame.
  OutOfSync,
};

// The playback speeds, in quarters: x0.25 to x4.
inline constexpr int kReplaySpeedQuarters[] = {1, 2, 4, 8, 16};
inline constexpr int kNormalReplaySpeed = 2;

struct ReplayPlaybackState {
  ReplayStage Stage = ReplayStage::None;
  Replay Tape;
  // The next record to play, and the next seed record the generator asks for.
  std::size_t Next = 0;
  std::size_t NextSeed = 0;
  // Index into kReplaySpeedQuarters.
  int Speed = kNormalReplaySpeed;
  // One frame to step while paused.
  bool StepOnce = false;
  // PlayReplay has set the battle up; the NewGame it calls starts the playback.
  bool Starting = false;
  // A replay file chosen to play when the window has prepared its next battle.
  std::string Waiting;
  // Where it went out of sync, and the text told.
  int32_t OutOfSyncFrame = 0;
  std::string OutOfSyncText;
  // How the battle stood when it was decided (or at the end): the frame, the standing, the digest.
  bool Decided = false;
  int32_t DecidedFrame = 0;
  BattleStanding Standing;
  std::string DecidedDigest;
};
extern ReplayPlaybackState ReplayPlayback;
void ResetReplayPlayback();

// Whether a replay is on the screen: the player's inputs do not reach the battle.
bool ReplayPlaying();
// Why this program cannot play the replay (another version, other data, another battle size);
// empty when it can.
std::string ReplayRefusal(const ReplayHeader& header);
// Starts the replay's battle from its beginning; its header must have no refusal.
void PlayReplay(Replay tape);
// NewGame's part: a battle PlayReplay starts plays the replay; any other ends the playback.
void StartOrStopPlayback();
// The replay on the screen, if any, is left: the next battle is the player's.
void StopPlayback();
// The next seed for the generator: the recorded one while a replay plays, otherwise the clock's,
// recorded when the battle is.
uint32_t PassClockSeed(uint32_t fromClock);

// A frame of the playback starts: the recorded inputs of this frame carried out and its time set.
// False when the replay ends here or has gone out of sync: the world does not step.
bool PlayFrameStart(int32_t& elapsedMs);
// After the frame: the recorded checkpoint and result compared with the world.
void PlayFrameEnd();
// Milliseconds a frame of the replay waits for at the chosen speed.
int32_t ReplayFrameThresholdMs();
// "mm:ss" of a battle's milliseconds.
std::string MinutesSeconds(int64_t ms);

}  // namespace vnr5
