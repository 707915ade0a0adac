// WorldList: the world list, 260 numbered slots each empty or owning one body. A slot number is a
// body's identity: targets, owners and the player's ship (slot 1) are slot numbers, looked up
// again at every use because the slot may have been emptied or refilled since.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "world/body.h"
#include "world/world_config.h"

namespace vnr5 {

class Camera;

class WorldList {
 public:
  // kSlotCount from Init to Done, then 0.
  int32_t SlotCount = 0;
  // Slots[0] is slot 1.
  std::array<std::unique_ptr<Body>, kSlotCount> Slots;

  // Sets up the world box, empties every slot and installs the hit test and sound hooks.
  void Init();
  // Removes the hooks and releases every body in slot order.
  void Done();
  // Puts the body into the lowest empty slot and sets its Index; with no empty slot the body is
  // released and `body` becomes null.
  void Add(std::unique_ptr<Body>& body);
  // Releases the body of a slot; slots out of range or empty are ignored.
  void Remove(int32_t slot);
  // Counts the living ships per team and retires finished bodies.
  void Housekeep();
  // One world step: reseed, housekeep, step every body in slot order.
  void Step(Camera& camera);
  // Draws every listed body in slot order, each followed by the rockets hanging under it; a
  // body whose drawing fails does not stop the others.
  void Draw() const;

  // The body in slot 1..260, or null for an empty slot or a number out of range. Inline: the hit
  // tests ask for every slot once per tracer and step.
  Body* At(int32_t slot) const {
    if (slot < 1 || slot > SlotCount || slot > kSlotCount) return nullptr;
    return Slots[slot - 1].get();
  }
};

// The one world list of the game.
extern WorldList World;
// Releases every body, leaving the list as before Init; the hooks are the particles' state.
void ResetWorld();

}  // namespace vnr5
