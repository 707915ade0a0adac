// A C file that closes itself when it goes out of scope, and an explicit close for writers, whose
// data may only fail to reach the disk at the close.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

namespace vnr5 {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

inline FileHandle OpenFile(const std::string& path, const char* mode) {
  return FileHandle(std::fopen(path.c_str(), mode));
}

// Closes the file now; false when there was none or the close failed.
inline bool CloseFile(FileHandle& file) {
  return file && std::fclose(file.release()) == 0;
}

}  // namespace vnr5
