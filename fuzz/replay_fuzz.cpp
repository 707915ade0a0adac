// The replay file: whatever it holds, reading it ends with the records before the first fault,
// and what was read writes back into bytes that read the same.
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "shell/replay_file.h"

namespace {

std::string Encode(const vnr5::ReplayRead& read) {
  std::string bytes = vnr5::EncodeReplayHeader(read.Data.Header);
  for (const vnr5::ReplayRecord& record : read.Data.Records) {
    bytes += vnr5::EncodeReplayRecord(record);
  }
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vnr5;
  const ReplayRead read = DecodeReplay({reinterpret_cast<const char*>(data), size});
  if (!read.HeaderRead) return 0;
  const std::string bytes = Encode(read);
  const ReplayRead again = DecodeReplay(bytes);
  if (again.Data.Records.size() != read.Data.Records.size() || Encode(again) != bytes) {
    std::abort();
  }
  // What was read whole reads back whole.
  if (read.Error.empty() && !again.Error.empty()) std::abort();
  return 0;
}
