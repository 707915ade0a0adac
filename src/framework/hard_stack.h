// The framework's bounded container HardStack, a stack of fixed-size items copied in and out by
// value. Misuse (a full or empty stack, a stack created
// twice or freed when absent) never stops the game: it latches an error text (errors.h).
#pragma once

#include <cstdint>
#include <istream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vnr5 {

// Bytes held by stack items; shown in the error form.
struct TrackedMemory {
  int32_t TrackedBytes = 0;
};
extern TrackedMemory Tracked;
void ResetTrackedMemory();

// Item size of a stack of short strings: the length byte and 255 characters.
inline constexpr int32_t kShortStringItemSize = 256;

class HardStack {
 public:
  int32_t Top = 0;
  int32_t Capacity = 0;
  int64_t ArrayBytes = 0;
  // One block of ItemSize bytes per item, oldest first; Items.size() == Top.
  std::vector<std::vector<uint8_t>> Items;
  bool Full = false;
  bool Empty = true;
  int32_t ItemSize = 0;

  // Negative sizes count as 0.
  void Init(int32_t capacity, int32_t itemSize);
  // Copies ItemSize bytes from item.
  void Push(const void* item);
  // Copies the newest item into destination when copyOut is set, then drops it.
  void Pop(void* destination, bool copyOut);
  void Clear();
  void Done();
  // Slot 0 is the oldest item; an index outside 0..Top-1 copies nothing.
  void Get(int32_t index, void* destination) const;
  void Assign(const HardStack& other);

  // For stacks of short strings: pushes text (cut to what the item holds), reads item `index`.
  void PushText(std::string_view text);
  std::string TextAt(int32_t index) const;
  // Position counted from 1 at the bottom of the newest item whose first word equals the key's
  // first word (case-sensitive); 0 when none.
  int32_t FindWord(std::string_view key) const;

  // Reads capacity, count and item size (32-bit little-endian each), re-initialises the stack and
  // pushes `count` items of ItemSize bytes. `result` carries the first input/output error: 100 for
  // a short read, or for sizes no stack of ours saves (negative values, a capacity above 65536
  // items, items above 64 KiB, more items than the capacity), which leave the stack as it was;
  // nothing is read once it is non-zero.
  void LoadFromFile(std::istream& file, int32_t& result);
};

// A stack of short strings or anything else, created into and freed from a reference.
void CreateHardStack(std::unique_ptr<HardStack>& reference, int32_t capacity, int32_t itemSize);
void FreeHardStack(std::unique_ptr<HardStack>& reference);

}  // namespace vnr5
