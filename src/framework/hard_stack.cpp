// Bounded stacks and integer arrays with their memory tally.
#include "framework/hard_stack.h"

#include <algorithm>
#include <cstring>

#include "framework/errors.h"
#include "framework/framework_config.h"
#include "framework/numbers.h"
#include "framework/text.h"

namespace vnr5 {

TrackedMemory Tracked;

void ResetTrackedMemory() {
  Tracked = TrackedMemory();
}

namespace {

constexpr int32_t kIOReadFailed = 100;

bool ReadInt32(std::istream& file, int32_t& value) {
  uint8_t bytes[4];
  if (!file.read(reinterpret_cast<char*>(bytes), 4)) return false;
  value = LoadInt32LE(bytes);
  return true;
}

// Sizes that no stack of ours could have saved. Within them a load costs at most what the file
// holds: an item is only allocated once its bytes are read.
bool PlausibleStackSizes(int32_t capacity, int32_t count, int32_t itemSize) {
  // With count no larger than capacity, the pushes of a load never meet a full stack.
  return capacity >= 0 && capacity <= kMaxLoadedCapacity && count >= 0 && count <= capacity &&
         itemSize >= 0 && itemSize <= kMaxLoadedItemSize;
}

// An item of a stack of 0-byte items has no storage at all, so it is never handed to memcpy.
void CopyItem(const std::vector<uint8_t>& item, void* destination) {
  std::copy(item.begin(), item.end(), static_cast<uint8_t*>(destination));
}

}  // namespace

void HardStack::Init(int32_t capacity, int32_t itemSize) {
  Full = false;
  Empty = true;
  Capacity = std::max(capacity, 0);
  Top = 0;
  // Widened before multiplying, so a large capacity cannot overflow 32 bits.
  ArrayBytes = static_cast<int64_t>(Capacity) * 4;
  Items.clear();
  ItemSize = std::max(itemSize, 0);
}

void HardStack::Push(const void* item) {
  // A stack initialised with capacity 0 starts not Full, yet has no room either.
  if (Full || Top >= Capacity) {
    FrameworkError("W4 Hard stack over");
    return;
  }
  const auto* bytes = static_cast<const uint8_t*>(item);
  Items.emplace_back(bytes, bytes + ItemSize);
  Tracked.TrackedBytes += ItemSize;
  ++Top;
  Full = Top >= Capacity;
  Empty = false;
}

// With copyOut set, destination needs room for ItemSize bytes; otherwise it is not touched and may
// be null, as Clear passes it.
void HardStack::Pop(void* destination, bool copyOut) {
  if (Empty) {
    FrameworkError("W4 Hard Stack under zero");
    return;
  }
  --Top;
  if (copyOut) CopyItem(Items.back(), destination);
  Items.pop_back();
  Tracked.TrackedBytes -= ItemSize;
  Empty = Top == 0;
  Full = false;
}

// Going through Pop takes each item's bytes out of the tally; capacity and item size stay, so the
// stack can be filled again.
void HardStack::Clear() {
  while (!Empty) Pop(nullptr, false);
}

void HardStack::Done() {
  // Must come before ItemSize is zeroed, since Pop subtracts ItemSize from the tally for each
  // item.
  Clear();
  Items.shrink_to_fit();
  Capacity = 0;
  ArrayBytes = 0;
  Top = 0;
  Full = false;
  Empty = true;
  ItemSize = 0;
}

void HardStack::Get(int32_t index, void* destination) const {
  if (index < 0 || index >= Top) return;
  CopyItem(Items[index], destination);
}

void HardStack::Assign(const HardStack& other) {
  Init(other.Capacity, other.ItemSize);
  // Oldest first, so each item lands in the slot it had in the other stack.
  for (const auto& item : other.Items) Push(item.data());
}

void HardStack::PushText(std::string_view text) {
  std::vector<uint8_t> item(static_cast<std::size_t>(ItemSize), 0);
  if (!item.empty()) {
    // One byte goes to the length: an ItemSize of 11 leaves room for at most 10 characters, and
    // the bytes after a shorter text stay zero.
    const std::size_t room = std::min<std::size_t>(item.size() - 1, kShortStringMax);
    const std::string cut = CutTo(text, room);
    item[0] = static_cast<uint8_t>(cut.size());
    std::memcpy(item.data() + 1, cut.data(), cut.size());
  }
  Push(item.data());
}

std::string HardStack::TextAt(int32_t index) const {
  if (index < 0 || index >= Top || ItemSize < 1) return std::string();
  const auto& item = Items[index];
  // Items pushed raw or loaded from a file may carry any length byte; in an 11-byte item a length
  // of 200 is read as 10.
  const std::size_t length = std::min<std::size_t>(item[0], item.size() - 1);
  return std::string(item.begin() + 1, item.begin() + 1 + static_cast<std::ptrdiff_t>(length));
}

int32_t HardStack::FindWord(std::string_view key) const {
  const std::string head = SplitWord(TrimSide(key, kTrimTrailing)).Head;
  // Searched from the top so that the newest match wins; a match in slot 2 returns 3, which leaves
  // 0 free for "none".
  for (int32_t slot = Top - 1; slot >= 0; --slot) {
    if (SplitWord(TrimSide(TextAt(slot), kTrimTrailing)).Head == head) return slot + 1;
  }
  return 0;
}

void HardStack::LoadFromFile(std::istream& file, int32_t& result) {
  if (result != 0) return;
  int32_t capacity = 0;
  int32_t count = 0;
  int32_t itemSize = 0;
  // The whole header is read and judged before the old contents are dropped, so a refused header
  // changes nothing. A read that fails later, among the items, leaves the new stack with those
  // already pushed.
  if (!ReadInt32(file, capacity) || !ReadInt32(file, count) || !ReadInt32(file, itemSize) ||
      !PlausibleStackSizes(capacity, count, itemSize)) {
    result = kIOReadFailed;
    return;
  }
  // Init clears the items without touching the tally, so Done has to take their bytes out first.
  Done();
  Init(capacity, itemSize);
  std::vector<char> item(static_cast<std::size_t>(ItemSize));
  for (int32_t i = 0; i < count; ++i) {
    if (!file.read(item.data(), ItemSize)) {
      result = kIOReadFailed;
      return;
    }
    Push(item.data());
  }
}

void CreateHardStack(std::unique_ptr<HardStack>& reference, int32_t capacity, int32_t itemSize) {
  if (reference) {
    // The existing stack is kept with its contents; the new sizes are ignored.
    FrameworkError("Hard stack balance / init hs");
    return;
  }
  reference = std::make_unique<HardStack>();
  reference->Init(capacity, itemSize);
}

void FreeHardStack(std::unique_ptr<HardStack>& reference) {
  if (!reference) {
    FrameworkError("Hard stack balance / done hs");
    return;
  }
  // HardStack has no destructor of its own to correct the tally, so Done must run before the
  // object goes.
  reference->Done();
  reference.reset();
}

}  // namespace vnr5
