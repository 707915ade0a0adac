// Progress of a long run on stderr: on a terminal a bar redrawn in place with the frames done of
// the total, the time elapsed and the time left; otherwise a plain line at every tenth of the run.
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>

namespace vnr5::tool {

class ProgressMeter {
 public:
  // `terminal` chooses the bar; `what` names the command in the plain lines.
  ProgressMeter(std::FILE* out, int64_t total, bool terminal, const char* what);
  // `done` of the total are done; the bar is redrawn at most ten times a second.
  void Update(int64_t done);
  // The last state, and a line break after the bar.
  void Finish();

 private:
  void Print(int64_t done);

  std::FILE* out_;
  int64_t total_;
  bool terminal_;
  const char* what_;
  std::chrono::steady_clock::time_point start_;
  std::chrono::steady_clock::time_point shown_;
  int64_t lastTenth_ = 0;
  int64_t done_ = 0;
};

}  // namespace vnr5::tool
