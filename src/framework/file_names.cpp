// Extensions, name splitting and file kinds.
#include "framework/file_names.h"

#include <array>
#include <filesystem>
#include <utility>

#include "framework/text.h"

namespace vnr5 {

namespace {

// Index of the "." that starts the name's own extension, or npos: it must follow every folder
// separator in `separators`.
std::size_t ExtensionDot(const std::string& name, std::string_view separators) {
  const auto dot = name.rfind('.');
  if (dot == std::string::npos) return std::string::npos;
  const auto separator = name.find_last_of(separators);
  // A dot left of the last separator belongs to a folder: in "A.B\C" the dot is at 1 and the
  // separator at 3, so there is no extension.
  if (separator != std::string::npos && separator > dot) return std::string::npos;
  return dot;
}

}  // namespace

std::string DefaultExtension(std::string_view fileName, std::string_view extension, bool replace) {
  const std::string name = UpperCaseStr(Trim(fileName));
  const auto dot = ExtensionDot(name, "\\");
  if (dot == std::string::npos) return name + "." + std::string(extension);
  // The kept part ends with the dot itself: in "CAR.BMP" the dot is at 3, so "CAR." stays and
  // "JPG" makes it "CAR.JPG".
  if (replace) return name.substr(0, dot + 1) + std::string(extension);
  return name;
}

FileNameParts SplitFileName(std::string_view fileName) {
  std::string name = UpperCaseStr(Trim(fileName));
  FileNameParts parts;
  const auto dot = ExtensionDot(name, "\\:");
  if (dot != std::string::npos) {
    parts.Extension = name.substr(dot + 1);
    // The dot lies behind every separator, so this cut leaves the folder whole for the split
    // below.
    name.erase(dot);
  }
  const auto separator = name.find_last_of("\\:");
  if (separator == std::string::npos) {
    parts.Name = name;
  } else {
    // The separator goes to neither part: "C:\CARS\A.VPE" gives "C:\CARS", "A" and "VPE".
    parts.Folder = name.substr(0, separator);
    parts.Name = name.substr(separator + 1);
  }
  return parts;
}

int FileKind(std::string_view fileName) {
  static constexpr std::array<std::pair<std::string_view, int>, 5> kKinds{{
      {"BMP", kFileKindBmp},
      {"VPE", kFileKindDrawingObject},
      {"W4C", kFileKindChart},
      {"JPG", kFileKindJpeg},
      {"GIF", kFileKindGif},
  }};
  // SplitFileName trims only the whole name, so a blank after the dot, as in "A. BMP", is still
  // there.
  std::string extension = UpperCaseStr(Trim(SplitFileName(fileName).Extension));
  if (!extension.empty() && extension.front() == '.') extension.erase(0, 1);
  for (const auto& [known, kind] : kKinds) {
    if (extension == known) return kind;
  }
  return kFileKindUnknown;
}

bool FileExists(const std::string& fileName) {
  std::error_code error;
  // Links are followed, so a link to a folder counts as a folder; a failed query gives false, not
  // an exception.
  const auto status = std::filesystem::status(fileName, error);
  return !error && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

}  // namespace vnr5
