/*
 * Runs tables of file names through splitting, classification by extension and the adding of a
 * default extension. Names come back trimmed and in upper case, and a folder ends at the last
 * backslash or colon, which is itself dropped.
 */
#include "framework/file_names.h"

#include <gtest/gtest.h>

namespace vnr5 {
namespace {

TEST(FileNames, SplitsFolderNameAndExtension) {
  struct Case {
    const char* fileName;
    const char* folder;
    const char* name;
    const char* extension;
  };
  // Only the last dot after the folder splits off an extension: "a.b.jpg" gives A.B and JPG, while
  // the dot in "folder.v2\\noext" stays with the folder.
  const Case cases[] = {
      {"c:\\games\\vnr\\kilometraj.bmp", "C:\\GAMES\\VNR", "KILOMETRAJ", "BMP"},
      {"kilometraj.bmp", "", "KILOMETRAJ", "BMP"},
      {"  d:medal.gif ", "D", "MEDAL", "GIF"},
      {"folder.v2\\noext", "FOLDER.V2", "NOEXT", ""},
      {"a.b.jpg", "", "A.B", "JPG"},
      {"", "", "", ""},
  };
  for (const auto& c : cases) {
    const FileNameParts parts = SplitFileName(c.fileName);
    EXPECT_EQ(parts.Folder, c.folder) << c.fileName;
    EXPECT_EQ(parts.Name, c.name) << c.fileName;
    EXPECT_EQ(parts.Extension, c.extension) << c.fileName;
  }
}

TEST(FileNames, KindsComeFromKnownThreeLetterExtensions) {
  struct Case {
    const char* fileName;
    int kind;
  };
  const Case cases[] = {
      {"hull.bmp", kFileKindBmp},
      {"HULL.JPG", kFileKindJpeg},
      {"x.Gif", kFileKindGif},
      {"doc.w4c", kFileKindChart},
      {"obj.vpe", kFileKindDrawingObject},
      {"photo.jpeg", kFileKindUnknown},
      {"noext", kFileKindUnknown},
      {"dir.bmp\\file", kFileKindUnknown},
  };
  for (const auto& c : cases) EXPECT_EQ(FileKind(c.fileName), c.kind) << c.fileName;
}

TEST(FileNames, DefaultExtensionAddsOrReplaces) {
  EXPECT_EQ(DefaultExtension(" chart ", "W4C", false), "CHART.W4C");
  EXPECT_EQ(DefaultExtension("chart.old", "W4C", false), "CHART.OLD");
  // The extension is appended as the caller spelled it; only the file name is turned to upper
  // case.
  EXPECT_EQ(DefaultExtension("chart.old", "w4c", true), "CHART.w4c");
  // A dot in a folder name is not an extension.
  EXPECT_EQ(DefaultExtension("v1.0\\chart", "W4C", false), "V1.0\\CHART.W4C");
}

}  // namespace
}  // namespace vnr5
