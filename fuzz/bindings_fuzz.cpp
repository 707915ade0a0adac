// The bindings file "VNRKEYS.TXT": whatever it holds, the bindings read from it are written so
// that they read back the same, without a problem.
#include <cstdlib>

#include "fuzz_support.h"
#include "input/bindings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vnr5;
  fuzz::SilenceMessages();
  const ReadBindings read = LoadBindings(fuzz::WriteInput(kBindingsFileName, data, size));
  ProblemsMessage(read);
  const ReadBindings again = ParseBindings(FormatBindings(read.Bindings), kBindingsFileName);
  if (!again.Problems.empty() || again.Bindings != read.Bindings) std::abort();
  return 0;
}
