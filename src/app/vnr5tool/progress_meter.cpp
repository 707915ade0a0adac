/*
 * Turns a running count of finished frames into progress text, estimating the time left from the
 * average pace so far. Update stores the count before it decides whether to print, so Finish can
 * still show one that was held back.
 */
#include "app/vnr5tool/progress_meter.h"

#include <algorithm>
#include <string>

namespace vnr5::tool {

namespace {

constexpr int kBarWidth = 30;

// "m:ss" of whole seconds.
std::string Minutes(double seconds) {
  // Rounded before the split, so 59.6 gives 1:00 and not 0:60.
  const auto whole = static_cast<long long>(std::max(0.0, seconds) + 0.5);
  char text[32];
  std::snprintf(text, sizeof text, "%lld:%02lld", whole / 60, whole % 60);
  return text;
}

}  // namespace

// A total below 1 becomes 1 because it is divided by later.
ProgressMeter::ProgressMeter(std::FILE* out, int64_t total, bool terminal, const char* what)
    : out_(out),
      total_(std::max<int64_t>(total, 1)),
      terminal_(terminal),
      what_(what),
      start_(std::chrono::steady_clock::now()),
      shown_(start_) {}

void ProgressMeter::Update(int64_t done) {
  done_ = done;
  const auto now = std::chrono::steady_clock::now();
  if (terminal_) {
    if (now - shown_ < std::chrono::milliseconds(100)) return;
    shown_ = now;
    Print(done);
    return;
  }
  // 45 of 300 gives 1; a jump over several tenths prints one line.
  const int64_t tenth = done * 10 / total_;
  if (tenth <= lastTenth_) return;
  lastTenth_ = tenth;
  Print(done);
}

void ProgressMeter::Finish() {
  if (terminal_) {
    Print(done_);
    std::fputc('\n', out_);
  } else if (done_ * 10 / total_ > lastTenth_) {
    Print(done_);
  }
  std::fflush(out_);
}

void ProgressMeter::Print(int64_t done) {
  const double elapsed =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  // 25 of 100 frames in 10 s leave 10 * 75 / 25 = 30 s; the test avoids dividing by zero.
  const double left = done > 0 ? elapsed * static_cast<double>(total_ - done) / done : 0;
  const std::string times = Minutes(elapsed) + " elapsed, " + Minutes(left) + " left";
  if (!terminal_) {
    std::fprintf(out_, "%s: %lld/%lld frames, %s\n", what_, static_cast<long long>(done),
                 static_cast<long long>(total_), times.c_str());
    return;
  }
  const auto filled = static_cast<int>(done * kBarWidth / total_);
  std::string bar(static_cast<size_t>(filled), '#');
  // Also cuts the bar to its width when done exceeds the total.
  bar.resize(kBarWidth, '.');
  std::fprintf(out_, "\r[%s] %lld/%lld frames, %s ", bar.c_str(), static_cast<long long>(done),
               static_cast<long long>(total_), times.c_str());
  std::fflush(out_);
}

}  // namespace vnr5::tool
