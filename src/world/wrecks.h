// What explosions leave behind: tumbling, smoking wreck pieces thrown out by every hit and every
// destroyed ship, and fire billboards that play the flame animation for 40 steps. Pieces and fires
// are made from copies of the wreck and fire templates (model_templates.h).
#pragma once

#include <cstdint>

#include "effects/flame_frames.h"
#include "engine/gfx_device.h"

namespace vnr5 {

// The colour of wreck pieces (dark grey).
inline constexpr uint32_t kWreckColour = 0x404040;

// Steps a wreck piece or a fire body lives; also the flame frames a fire shows.
inline constexpr int32_t kWreckLifeSpan = 40;
// The only number SpawnFire acts on.
inline constexpr int32_t kSpawnFireNumber = 102;

// Throws `count` wreck pieces of about `size` (two thirds of it plus up to one third more) out of
// the body in `slot`, named "wreck 1", "wreck 2", ... and adds them to the world; in a full world
// the extra pieces vanish. Nothing happens when the slot is empty.
void SpawnWrecks(int32_t slot, int32_t count, double size);

// Number kSpawnFireNumber: a fire named "fire 102" at the body in slot 102, or at the origin
// when that slot is empty, with an explosion sound. Any other number does nothing.
void SpawnFire(int32_t number);

// Makes flame frame FlameFrameCount - countdown + 1, stretched to `size`, due in texture table
// entry `texture` (1-based), in place of any frame due there before. Nothing happens for an entry
// not in use or a frame not built.
void QueueFlameFrame(int32_t texture, FlameSize size, int32_t countdown);
// When a flame frame is due in the entry of this device texture, copies it into the top-left
// corner of the entry's picture and refills the texture from it; returns the device's answer to
// the last refill, or kGfxOk when none was due. Drawing calls this before every draw with a
// texture.
GfxResult PaintDueFlameFrame(const GfxTexture* texture);

}  // namespace vnr5
