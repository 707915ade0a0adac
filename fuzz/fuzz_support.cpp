// The fuzz targets' shared pieces.
#include "fuzz_support.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string_view>

#include "framework/message_box.h"

namespace vnr5::fuzz {

namespace {

// Saves reach the disk before they replace a file; in memory (/dev/shm) that costs nothing, so
// the folder goes there when the machine has it.
std::filesystem::path ScratchBase() {
  std::error_code error;
  if (std::filesystem::is_directory("/dev/shm", error)) return "/dev/shm";
  return std::filesystem::temp_directory_path();
}

class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (ScratchBase() / "vnr5-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

class QuietHost final : public MessageBoxHost {
 public:
  void ShowMessage(std::string_view) override {}
};

}  // namespace

std::string ScratchFile(const std::string& name) {
  static const ScratchFolder folder;
  return (folder.Path() / name).string();
}

std::string WriteInput(const std::string& name, const uint8_t* data, std::size_t size) {
  const std::string path = ScratchFile(name);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  if (!file) std::abort();
  return path;
}

void SilenceMessages() {
  static QuietHost quiet;
  ResetApplication();
  Application.Host = &quiet;
}

void DecodeAndPlace(PictureDecoder decode, const uint8_t* data, std::size_t size,
                    std::initializer_list<BitmapGroup> groups) {
  DecodedPicture decoded;
  std::string error;
  if (!decode(data, size, decoded, error)) return;
  // Every group but the last takes a copy; the last takes the decoded picture itself.
  const BitmapGroup* last = groups.end() - 1;
  for (const BitmapGroup* group = groups.begin(); group != last; ++group) {
    DecodedPicture picture = decoded;
    Bitmap(*group).TakePicture(picture);
  }
  Bitmap(*last).TakePicture(decoded);
}

}  // namespace vnr5::fuzz
