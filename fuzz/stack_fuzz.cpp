// Stack files: a stack loaded from the stream, then every item read, searched and popped.
#include <sstream>
#include <vector>

#include "framework/errors.h"
#include "framework/hard_stack.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vnr5;
  ResetFrameworkErrors();
  ResetTrackedMemory();
  std::istringstream file(std::string(reinterpret_cast<const char*>(data), size));
  HardStack stack;
  int32_t result = 0;
  stack.LoadFromFile(file, result);
  std::vector<uint8_t> item(static_cast<size_t>(stack.ItemSize));
  for (int32_t i = 0; i < stack.Top; ++i) {
    stack.Get(i, item.data());
    stack.TextAt(i);
  }
  stack.FindWord("KEY");
  while (!stack.Empty) stack.Pop(item.data(), true);
  stack.Done();
  return 0;
}
