// Looking into video files with FFmpeg's own programs.
#pragma once

#include <cstdio>
#include <string>

namespace vnr5::testing {

// Standard output of a shell command, its bytes as they come.
inline std::string Output(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[65536];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    pclose(pipe);
  }
  return out;
}

// "key=value" lines of ffprobe for the first stream of a kind ("v" or "a").
inline std::string ProbeStream(const std::string& file, const char* kind, const char* entries) {
  return Output(std::string("ffprobe -v error -count_frames -select_streams ") + kind +
                ":0 -show_entries stream=" + entries + " -of default=nw=1 '" + file + "'");
}

}  // namespace vnr5::testing
