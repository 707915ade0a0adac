// What the framework lets a file ask for and how much it keeps, in one place: every reader checks
// a file's declared sizes against these before it allocates anything.
#pragma once

#include <cstdint>

namespace vnr5 {

// The largest picture a file may declare. The game's own pictures are a few hundred pixels a side
// (textures are stretched to 512 x 512, the speed dial and the medal are smaller); a photograph a
// player drops in as a texture may be a few thousand. A larger declared size is refused before
// anything is allocated for it, so a picture never costs more than 64 MB of decoded pixels.
inline constexpr int32_t kMaxPictureSide = 8192;
inline constexpr int64_t kMaxPicturePixels = int64_t{4096} * 4096;
// The largest file a picture we accept can come from: a 32-bit BMP of the largest size, with
// room for its headers and palette.
inline constexpr uint64_t kMaxPictureFileBytes = uint64_t{kMaxPicturePixels} * 4 + 64 * 1024;

// The largest item and capacity a stack file may declare; the game's own stacks hold a hundred
// items or so, of at most a short string's 256 bytes.
inline constexpr int32_t kMaxLoadedItemSize = 65536;
inline constexpr int32_t kMaxLoadedCapacity = 65536;

// The largest settings or bindings file read whole ("VNRSET.TXT" when its choices are written back,
// "VNRKEYS.TXT"): the game's own are a few hundred bytes; reading a longer one would only cost
// memory.
inline constexpr int64_t kMostTextFileBytes = 64 * 1024;

// How long a save waits for the lock another program holds on its file before it says so, and
// before it gives up (the window keeps the change for a later save). A save of ours holds it for
// a few milliseconds.
inline constexpr int32_t kLockWaitTellMs = 1000;
inline constexpr int32_t kMostLockWaitMs = 30000;

// Messages the error list keeps.
inline constexpr int32_t kErrorListCapacity = 100;

// Numbered copies of a damaged file kept beside it: enough for every one a player would keep;
// beyond them the copy is refused.
inline constexpr int32_t kMostCopies = 100;

}  // namespace vnr5
