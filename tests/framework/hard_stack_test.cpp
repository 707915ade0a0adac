/*
 * Exercises a stack of equally sized items that copies them in and out, counts their bytes in
 * Tracked and latches misuse in Errors instead of throwing. Stacks are set up by Init, by Assign
 * from another stack, or by LoadFromFile, which takes its sizes from the file. The fixture resets
 * both globals around each test, because a text latched by one test would keep the next from
 * recording its own.
 */
#include "framework/hard_stack.h"

#include <gtest/gtest.h>

#include <sstream>

#include "framework/errors.h"
#include "framework/numbers.h"

namespace vnr5 {
namespace {

class HardStackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetFrameworkErrors();
    ResetTrackedMemory();
  }
  void TearDown() override {
    ResetFrameworkErrors();
    ResetTrackedMemory();
  }
};

TEST_F(HardStackTest, PushAndPopCopyItemsAndTrackTheirBytes) {
  HardStack stack;
  stack.Init(2, sizeof(int32_t));
  const int32_t first = 11, second = 22;
  stack.Push(&first);
  stack.Push(&second);
  EXPECT_TRUE(stack.Full);
  EXPECT_EQ(Tracked.TrackedBytes, 8);
  int32_t value = 0;
  stack.Get(0, &value);
  EXPECT_EQ(value, 11);
  value = -1;
  // Two items occupy indexes 0 and 1, so index 2 is past the top and the target keeps its -1.
  stack.Get(2, &value);
  EXPECT_EQ(value, -1);

  stack.Pop(&value, true);
  EXPECT_EQ(value, 22);
  EXPECT_FALSE(stack.Full);
  EXPECT_FALSE(stack.Empty);
  // Without the copy flag the item is just dropped, so no target is needed.
  stack.Pop(nullptr, false);
  EXPECT_TRUE(stack.Empty);
  EXPECT_EQ(Tracked.TrackedBytes, 0);
  EXPECT_FALSE(Errors.ErrorLatched);
}

TEST_F(HardStackTest, MisuseLatchesOnlyTheFirstText) {
  HardStack stack;
  stack.Init(1, 4);
  const int32_t item = 5;
  stack.Push(&item);
  stack.Push(&item);
  stack.Push(&item);
  EXPECT_EQ(stack.Top, 1);
  EXPECT_EQ(Errors.FirstErrorText, "W4 Hard stack over");
  stack.Clear();
  stack.Pop(nullptr, false);
  EXPECT_EQ(Errors.FirstErrorText, "W4 Hard stack over");

  // The report releases the latch, which lets the next misuse record a text of its own; until then
  // the overflow text hid the underflow.
  Errors.QuietErrors = true;
  ReportErrors();
  EXPECT_EQ(Errors.LastErrorText, "W4 Hard stack over");
  stack.Pop(nullptr, false);
  EXPECT_EQ(Errors.FirstErrorText, "W4 Hard Stack under zero");
}

TEST_F(HardStackTest, ZeroCapacityStackRefusesPushes) {
  HardStack stack;
  stack.Init(0, 4);
  const int32_t item = 1;
  stack.Push(&item);
  EXPECT_EQ(stack.Top, 0);
  EXPECT_TRUE(Errors.ErrorLatched);
}

TEST_F(HardStackTest, CreateAndFreeKeepTheirBalance) {
  std::unique_ptr<HardStack> stack;
  // Freeing an empty pointer and creating into a full one both count as a lost balance; in the
  // second case the existing stack is kept.
  FreeHardStack(stack);
  EXPECT_EQ(Errors.FirstErrorText, "Hard stack balance / done hs");
  ResetFrameworkErrors();
  CreateHardStack(stack, 3, 8);
  ASSERT_TRUE(stack);
  EXPECT_EQ(stack->ArrayBytes, 12);
  HardStack* created = stack.get();
  CreateHardStack(stack, 5, 8);
  EXPECT_EQ(stack.get(), created);
  EXPECT_EQ(Errors.FirstErrorText, "Hard stack balance / init hs");
  FreeHardStack(stack);
  EXPECT_FALSE(stack);
}

TEST_F(HardStackTest, FindWordReturnsTheNewestMatchCountedFromOne) {
  HardStack stack;
  stack.Init(10, kShortStringItemSize);
  for (const char* text : {"alpha one", "beta two", "alpha three", "Alpha four", "gamma"}) {
    stack.PushText(text);
  }
  // Only the first word is compared, and case counts: "Alpha four" is newer but does not match, so
  // the answer is the third item. Zero is free to mean not found because positions start at one.
  EXPECT_EQ(stack.FindWord("alpha   whatever  "), 3);
  EXPECT_EQ(stack.FindWord("beta"), 2);
  EXPECT_EQ(stack.FindWord("  gamma"), 5);
  EXPECT_EQ(stack.FindWord("delta"), 0);
  HardStack empty;
  empty.Init(3, kShortStringItemSize);
  EXPECT_EQ(empty.FindWord("alpha"), 0);
  stack.Done();
}

TEST_F(HardStackTest, AssignCopiesItemsInOrder) {
  HardStack source;
  source.Init(4, kShortStringItemSize);
  source.PushText("first");
  source.PushText("second");
  HardStack copy;
  copy.Assign(source);
  EXPECT_EQ(copy.Capacity, 4);
  EXPECT_EQ(copy.TextAt(0), "first");
  EXPECT_EQ(copy.TextAt(1), "second");
  copy.Done();
  source.Done();
}

// Builds a stack file: capacity, count and item size as little-endian 32-bit numbers, then payload
// bytes 1, 2, 3 and so on, so that a loaded byte tells its place in the file.
std::string StackFile(int32_t capacity, int32_t count, int32_t itemSize, int payloadBytes) {
  std::string bytes(12, '\0');
  StoreInt32LE(reinterpret_cast<uint8_t*>(bytes.data()), capacity);
  StoreInt32LE(reinterpret_cast<uint8_t*>(bytes.data()) + 4, count);
  StoreInt32LE(reinterpret_cast<uint8_t*>(bytes.data()) + 8, itemSize);
  for (int i = 0; i < payloadBytes; ++i) bytes.push_back(static_cast<char>(i + 1));
  return bytes;
}

TEST_F(HardStackTest, LoadFromFileStopsAtTheFirstFailure) {
  struct Case {
    const char* what;
    std::string bytes;
    int32_t result;
    int32_t top;
  };
  // With 7 payload bytes and items of 3, two items are whole and stay on the stack although the
  // load fails. Items of no bytes never run out of file, so their count has to be refused by the
  // limits on count and capacity alone.
  const Case cases[] = {
      {"two items", StackFile(5, 2, 3, 6), 0, 2},
      {"items missing", StackFile(5, 3, 3, 7), 100, 2},
      {"header cut short", StackFile(5, 2, 3, 0).substr(0, 7), 100, 0},
      {"negative count", StackFile(5, -1, 3, 6), 100, 0},
      {"huge items", StackFile(5, 1, 1 << 30, 6), 100, 0},
      {"huge count", StackFile(5, 1 << 30, 2, 4), 100, 0},
      {"more items than the capacity", StackFile(5, 6, 0, 0), 100, 0},
      {"a capacity beyond any stack of ours", StackFile(65537, 65537, 0, 0), 100, 0},
      {"the most of everything, in 12 bytes", StackFile(INT32_MAX, INT32_MAX, 0, 0), 100, 0},
  };
  for (const auto& c : cases) {
    HardStack stack;
    // The small sizes given here are replaced by those of the file; otherwise the second item of
    // the first case would not fit.
    stack.Init(1, 1);
    std::istringstream file(c.bytes);
    int32_t result = 0;
    stack.LoadFromFile(file, result);
    EXPECT_EQ(result, c.result) << c.what;
    EXPECT_EQ(stack.Top, c.top) << c.what;
    stack.Done();
  }
  HardStack stack;
  stack.Init(5, 3);
  std::istringstream file(StackFile(5, 2, 3, 6));
  int32_t result = 0;
  stack.LoadFromFile(file, result);
  uint8_t item[3];
  stack.Get(1, item);
  // The second item of three bytes holds payload bytes 4, 5 and 6.
  EXPECT_EQ(item[0], 4);
  EXPECT_EQ(item[2], 6);
  stack.Done();

  // A result that is already non-zero on entry stops the load before it reads; the stream position
  // of 0 shows it.
  int32_t earlier = 2;
  std::istringstream untouched(StackFile(5, 2, 3, 6));
  stack.LoadFromFile(untouched, earlier);
  EXPECT_EQ(untouched.tellg(), 0);
}

// A stack file may declare items of no bytes: reading and popping them copies nothing.
TEST_F(HardStackTest, ItemsOfNoBytesAreReadAndPopped) {
  HardStack stack;
  std::istringstream file(StackFile(5, 2, 0, 0));
  int32_t result = 0;
  stack.LoadFromFile(file, result);
  ASSERT_EQ(result, 0);
  ASSERT_EQ(stack.Top, 2);
  uint8_t untouched = 7;
  stack.Get(1, &untouched);
  stack.Pop(&untouched, true);
  stack.Pop(&untouched, true);
  EXPECT_EQ(untouched, 7);
  EXPECT_TRUE(stack.Empty);
  EXPECT_FALSE(Errors.ErrorLatched);
}

}  // namespace
}  // namespace vnr5
