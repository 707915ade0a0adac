// Opening chart documents and drawing-object files for textures.
#include "documents/drawing_documents.h"

#include <gtest/gtest.h>

#include <cstring>

#include "support/current_folder.h"
#include "support/model_writer.h"
#include "support/temp_folder.h"

namespace vnr5 {
namespace {

using testing::ByteWriter;
using testing::Envelope;
using testing::TempFolder;

// Builds a chart file in memory: magic, scope, two integers and the zoom as the eight raw bytes of
// a double, all wrapped in the envelope.
std::vector<uint8_t> Chart(const std::string& magic, double zoom) {
  ByteWriter out;
  out.ShortString(magic);
  out.ShortString("SCOPE:whole");
  out.Int32(3);
  out.Int32(4);
  uint8_t bytes[8];
  std::memcpy(bytes, &zoom, 8);
  out.Bytes.insert(out.Bytes.end(), bytes, bytes + 8);
  return Envelope(out.Bytes);
}

class DrawingDocuments : public ::testing::Test {
 protected:
  // inside_ needs the path of folder_, so folder_ must stay declared first: members are
  // constructed in the order of declaration.
  DrawingDocuments() : inside_(folder_.File("")) { ResetDocuments(); }
  ~DrawingDocuments() override { ResetDocuments(); }

  TempFolder folder_;
  testing::CurrentFolder inside_;
};

TEST_F(DrawingDocuments, AChartLoadsOnlyWithItsMagic) {
  struct Case {
    const char* file;
    const char* asked;
    std::string magic;
    double zoom;
    bool loaded;
    double expectedZoom;
  };
  const Case cases[] = {
      {"A.W4C", "A.W4C", kChartMagic, 0.5, true, 0.5},
      {"B.W4C", "B", kChartMagic, 2.5, true, 1.0},  // the extension is added; zoom capped
      {"C.W4C", "C.W4C", "Vorel_W4_chart_file", 0.5, false, 1.0},
      {"D.W4C", "D.W4C", "something else entirely", 0.5, false, 1.0},
      {"E.W4C", "missing.W4C", kChartMagic, 0.5, false, 1.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    // Without this reset, a chart loaded by an earlier case could make a refused one look loaded.
    ResetDocuments();
    folder_.Write(c.file, Chart(c.magic, c.zoom));
    RenderChartDocument(c.asked);
    EXPECT_EQ(Documents.Current.DocumentLoaded, c.loaded);
    // A refused or missing chart leaves the reset values: zoom 1 and an empty scope. For a loaded
    // one, 0.5 is kept while 2.5 comes down to 1.
    EXPECT_EQ(Documents.Current.Zoom, c.expectedZoom);
    EXPECT_EQ(Documents.Current.Scope, c.loaded ? "SCOPE:whole" : "");
  }
}

TEST_F(DrawingDocuments, TexturesComeOutPreparedAndTheDrawStateIsRestored) {
  folder_.Write("MAP.W4C", Chart(kChartMagic, 0.5));
  folder_.Write("SIGN.VPE", {1, 2, 3});
  // A mark in the current draw state; finding 7 again afterwards shows that the state was
  // restored.
  Documents.Current.OriginX = 7;
  // Both textures are drawn before the loop body first runs.
  for (const Bitmap& picture :
       {DrawChartTexture("MAP.W4C", 512, 4), DrawObjectTexture("SIGN.VPE", 512, 4)}) {
    EXPECT_EQ(picture.Width, 512);
    EXPECT_EQ(picture.Height, 512);
    EXPECT_EQ(picture.BytesPerPixel, 4);
    EXPECT_EQ(picture.GetPixel(100, 100), 0);
  }
  // Each saved draw state has been taken back, and the current one no longer points at a picture's
  // surface.
  EXPECT_TRUE(Documents.Saved.empty());
  EXPECT_FALSE(Documents.Current.DocumentLoaded);
  EXPECT_EQ(Documents.Current.OriginX, 7);
  EXPECT_EQ(Documents.Current.DrawingSurface, nullptr);
}

}  // namespace
}  // namespace vnr5
