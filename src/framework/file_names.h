// File-name routines of the framework: extensions, splitting into folder, name and extension, and
// the kind of file an extension names. Names are upper-cased by the framework's case rule; "\" and
// ":" separate folders as in the names the game's data files store.
#pragma once

#include <string>
#include <string_view>

namespace vnr5 {

// The trimmed, upper-cased name with `extension` appended (after a ".") when it has none, or put
// in place of its own when `replace` is set. The extension itself is used as given.
std::string DefaultExtension(std::string_view fileName, std::string_view extension, bool replace);

struct FileNameParts {
  std::string Folder;
  std::string Name;
  std::string Extension;
};
FileNameParts SplitFileName(std::string_view fileName);

// File kinds the game asks for; any other extension gives kFileKindUnknown.
inline constexpr int kFileKindUnknown = 0;
inline constexpr int kFileKindBmp = 7;
inline constexpr int kFileKindDrawingObject = 8;
inline constexpr int kFileKindChart = 9;
inline constexpr int kFileKindJpeg = 21;
inline constexpr int kFileKindGif = 27;
int FileKind(std::string_view fileName);

// Whether a file (anything but a folder) of this name exists, relative to the current folder
// unless the name is absolute. The name is used exactly as given.
bool FileExists(const std::string& fileName);

}  // namespace vnr5
