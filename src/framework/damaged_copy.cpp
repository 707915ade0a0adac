// Copies that never overwrite one another.
#include "framework/damaged_copy.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "framework/framework_config.h"

namespace vnr5 {

namespace {

std::string Content(const std::string& fileName) {
  std::ifstream file(fileName, std::ios::binary);
  return std::string{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace

std::string KeepDamagedCopy(const std::string& fileName, std::error_code& why) {
  std::error_code ignored;
  const auto size = std::filesystem::file_size(fileName, ignored);
  for (int number = 1; number <= kMostCopies; ++number) {
    std::string name = fileName + kDamagedSuffix;
    if (number > 1) {
      name += '-';
      name += std::to_string(number);
    }
    why.clear();
    if (std::filesystem::copy_file(fileName, name, why)) return name;
    if (why != std::errc::file_exists) return std::string();
    // Only a copy of the same size is read to compare.
    if (std::filesystem::file_size(name, ignored) == size && Content(name) == Content(fileName)) {
      why.clear();
      return name;
    }
  }
  why = std::make_error_code(std::errc::file_exists);
  return std::string();
}

}  // namespace vnr5
