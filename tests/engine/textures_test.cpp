/*
 * Exercises the path from an element's comma-separated texture names to entries in the global
 * texture table. ResolveTextureNames rewrites the list and sets each slot to a table index,
 * counted from 1, with 0 for no texture; LoadTexture and MakeTexturePicture are also called
 * directly. The fixture gives each test a temporary current folder, a reset table and a device
 * that records its calls, so results are checked in the slots, the table and the call log.
 * Failures are checked through the reason LoadTexture returns and the message boxes shown.
 */
#include "engine/textures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gfx_null_device.h"
#include "engine/graphics_state.h"
#include "engine/shape_element.h"
#include "support/current_folder.h"
#include "support/jpeg_writer.h"
#include "support/message_box_recorder.h"
#include "support/temp_folder.h"

namespace vnr5 {
namespace {

using testing::CurrentFolder;
using testing::TempFolder;

// Runs inside a data folder of its own with a recording device installed.
class TextureLoading : public ::testing::Test {
 protected:
  TextureLoading() : inside_(folder_.File("")) {
    ResetTextures();
    ResetGraphics();
    Graphics.Device = &device_;
  }
  ~TextureLoading() override {
    ResetTextures();
    ResetGraphics();
  }

  // ASSERT_TRUE needs a void function, and a failure leaves only this helper, not the test that
  // called it. The rectangle's corners are inclusive, hence the minus one.
  void WritePicture(const std::string& name, int32_t width, int32_t height) {
    Bitmap picture(BitmapGroup::Document);
    picture.Init(width, height, 4);
    picture.FillRect32(0, 0, width - 1, height - 1, 0x204080);
    ASSERT_TRUE(picture.SaveToFile(folder_.File(name)));
  }
  // A drawing document: its picture is prepared without decoding anything.
  void WriteDocument(const std::string& name) { folder_.WriteText(name, "drawing"); }

  static ShapeElement ElementNaming(const std::string& names, int32_t slots) {
    ShapeElement element;
    element.TexSlots.resize(slots);
    // 99 is neither 0 nor an index the table can reach, so a slot that resolving left untouched
    // shows up in the index checks.
    for (auto& slot : element.TexSlots) slot.TextureIndex = 99;
    element.TextureNames = names;
    return element;
  }

  std::vector<int32_t> SlotIndices(const ShapeElement& element) {
    std::vector<int32_t> indices;
    for (const auto& slot : element.TexSlots) indices.push_back(slot.TextureIndex);
    return indices;
  }

  // The order matters: inside_ is built from folder_, so folder_ must be declared first, and
  // inside_ is then destroyed before the folder it refers to.
  TempFolder folder_;
  CurrentFolder inside_;
  RecordingGfxDevice device_;
};

TEST_F(TextureLoading, NamesAreRewrittenAndSlotsPointAtTheirEntries) {
  WritePicture("wall.bmp", 8, 4);
  WriteDocument("deck.vpe");
  struct Case {
    const char* what;
    std::string names;
    int32_t slots;
    std::string rewritten;
    std::vector<std::string> entries;  // of the slots, "" for none
  };
  // Commas keep names lined up with slots: ",deck.vpe" still puts deck.vpe in the second slot. The
  // list keeps the spelling it was given, while the table's entries are in capitals.
  const Case cases[] = {
      {"a blank after the comma goes",
       "wall.bmp, deck.vpe",
       2,
       "wall.bmp,deck.vpe",
       {"WALL.BMP", "DECK.VPE"}},
      {"a missing file leaves its comma", "wall.bmp,gone.bmp", 2, "wall.bmp,", {"WALL.BMP", ""}},
      {"a missing file first", "gone.bmp,deck.vpe", 2, ",deck.vpe", {"", "DECK.VPE"}},
      {"an empty name in the middle",
       "wall.bmp,,deck.vpe",
       3,
       "wall.bmp,,deck.vpe",
       {"WALL.BMP", "", "DECK.VPE"}},
      {"names beyond the slots are dropped", "deck.vpe,wall.bmp", 1, "deck.vpe,", {"DECK.VPE"}},
      {"no slots at all", "deck.vpe", 0, "", {}},
      {"no names clears every slot", "", 2, "", {"", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ShapeElement element = ElementNaming(c.names, c.slots);
    ResolveTextureNames(element);
    EXPECT_EQ(element.TextureNames, c.rewritten);
    std::vector<std::string> entries;
    for (const int32_t index : SlotIndices(element)) {
      // The table carries over from case to case, so an index depends on what was loaded earlier;
      // comparing entry names avoids that. TextureAt gives null for a slot without a texture.
      const TextureEntry* entry = TextureAt(index);
      entries.push_back(entry ? entry->Name : "");
    }
    EXPECT_EQ(entries, c.entries);
  }
}

TEST_F(TextureLoading, AFileIsLoadedOnceWhoeverNamesIt) {
  WritePicture("wall.bmp", 8, 4);
  ShapeElement first = ElementNaming("wall.bmp", 1);
  ShapeElement second = ElementNaming("gone.bmp,wall.bmp", 2);
  ResolveTextureNames(first);
  ResolveTextureNames(second);
  // One create and one fill for two elements: the second finds the existing entry, and the missing
  // gone.bmp never reaches the device.
  EXPECT_EQ(device_.Calls,
            (std::vector<std::string>{"CreateTexture 8x4 #1", "FillTexture #1 8x4"}));
  EXPECT_EQ(Textures.TextureCount, 1);
  EXPECT_EQ(first.TexSlots[0].TextureIndex, 1);
  // The missing first name still uses up slot 0, so wall.bmp belongs to slot 1.
  EXPECT_EQ(second.TexSlots[1].TextureIndex, 1);
  // The lookup ignores case.
  EXPECT_EQ(FindTexture("Wall.Bmp"), 1);
  const TextureEntry* entry = TextureAt(1);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->Surface.Width, 8);
  // The entry keeps the decoded picture in Surface, and its pixels can still be read after the
  // upload.
  EXPECT_EQ(entry->Surface.GetPixel(3, 2), 0x204080);
}

TEST_F(TextureLoading, OnlyALowerCaseBmpNameTakesItsJpgTwin) {
  WritePicture("wall.bmp", 8, 4);
  WritePicture("WALL.BMP", 8, 4);
  ASSERT_TRUE(testing::WriteJpeg(folder_.File("wall.jpg"), 6, 2, 0, 0, 255));
  // Gives the upper-case name a twin as well, so that passing it over below is a choice and not a
  // missing file. The JPEGs are 6 wide and the bitmaps 8, so the width tells which was read.
  ASSERT_TRUE(testing::WriteJpeg(folder_.File("WALL.jpg"), 6, 2, 0, 0, 255));

  ShapeElement lower = ElementNaming("wall.bmp", 1);
  ResolveTextureNames(lower);
  EXPECT_EQ(lower.TextureNames, "wall.bmp");
  // The entry is filed under the name of the file actually read, so the .bmp name finds nothing,
  // although the element's list still says wall.bmp.
  EXPECT_EQ(FindTexture("wall.bmp"), 0);
  ASSERT_EQ(lower.TexSlots[0].TextureIndex, 1);
  EXPECT_EQ(TextureAt(1)->Name, "WALL.JPG");
  EXPECT_EQ(TextureAt(1)->Surface.Width, 6);

  ShapeElement upper = ElementNaming("WALL.BMP", 1);
  ResolveTextureNames(upper);
  // A second entry is made, because WALL.BMP does not match the stored WALL.JPG.
  ASSERT_EQ(upper.TexSlots[0].TextureIndex, 2);
  EXPECT_EQ(TextureAt(2)->Name, "WALL.BMP");
}

TEST_F(TextureLoading, APictureThatCannotBeDecodedGetsNoTexture) {
  folder_.WriteText("wall.jpg", "not a picture");
  ShapeElement element = ElementNaming("wall.jpg", 1);
  ResolveTextureNames(element);
  // The file exists, so its name stays; the device refuses the empty picture.
  EXPECT_EQ(element.TextureNames, "wall.jpg");
  EXPECT_EQ(element.TexSlots[0].TextureIndex, 0);
  EXPECT_EQ(device_.Calls, (std::vector<std::string>{"CreateTexture 0x0 -> -2005530516"}));
}

TEST_F(TextureLoading, TheTableHoldsThirtyTexturesAndRefusesMore) {
  std::string names;
  // Goes one past the limit, so the last name is the one that finds the table full.
  for (int i = 1; i <= kMaxTextures + 1; ++i) {
    std::string name = std::to_string(i);
    name.append(".vpe");
    WriteDocument(name);
    if (i > 1) names.append(",");
    names.append(name);
  }
  ShapeElement element = ElementNaming(names, kMaxTextures + 1);
  ResolveTextureNames(element);
  EXPECT_EQ(Textures.TextureCount, kMaxTextures);
  // Slots count from 0 and table indices from 1, so the last texture that fits, in slot
  // kMaxTextures - 1, has index kMaxTextures.
  EXPECT_EQ(element.TexSlots[kMaxTextures - 1].TextureIndex, kMaxTextures);
  EXPECT_EQ(element.TexSlots[kMaxTextures].TextureIndex, 0);
  // The file exists, so its name stays listed.
  EXPECT_EQ(element.TextureNames, names);
  // Each loaded texture takes a create and a fill. The name beyond the limit adds no call, so it
  // is turned away before the device is asked.
  EXPECT_EQ(device_.Calls.size(), 2u * kMaxTextures);
}

TEST_F(TextureLoading, ARefusedDeviceCallMakesNoEntry) {
  WriteDocument("deck.vpe");
  // A load can be refused at either step; when the fill fails, the texture already created must
  // not leave an entry behind.
  for (const char* operation : {"CreateTexture", "FillTexture"}) {
    SCOPED_TRACE(operation);
    device_.FailOperation = operation;
    device_.FailResult = kGfxOutOfVideoMemory;
    ShapeElement element = ElementNaming("deck.vpe", 1);
    ResolveTextureNames(element);
    EXPECT_EQ(element.TexSlots[0].TextureIndex, 0);
    EXPECT_EQ(element.TextureNames, "deck.vpe");
    EXPECT_EQ(Textures.TextureCount, 0);
    // The refused call's result is what the report describes.
    std::string why;
    // The failed resolve above left no entry, so this call tries the device again instead of
    // finding the name in the table.
    EXPECT_FALSE(LoadTexture("deck.vpe", &why));
    EXPECT_EQ(why, "\"deck.vpe\": the graphics device refused it (Out of video memory)");
  }

  // Having no device is an ordinary failure, and the reason pointer may be left out.
  Graphics.Device = nullptr;
  EXPECT_FALSE(LoadTexture("deck.vpe"));
  EXPECT_EQ(Textures.TextureCount, 0);
}

TEST_F(TextureLoading, ATextureThatCannotBeMadeIsToldOnceAndLeftOff) {
  WritePicture("wall.bmp", 8, 4);
  folder_.WriteText("junk.jpg", "not a picture");
  // Begins as a bitmap does but ends at once, so it gets as far as the BMP decoder and fails
  // there.
  folder_.WriteText("cut.bmp", "BM");
  folder_.WriteText("notes.txt", "words");
  struct Case {
    std::string name;
    std::string why;  // "" for a texture that loads
  };
  // gone.bmp and gone.BMP differ only in case: the lower-case name also has its .jpg twin tried,
  // so its message names both files.
  const Case cases[] = {
      {"wall.bmp", ""},
      {"gone.bmp", "neither \"gone.bmp\" nor \"gone.jpg\" exists"},
      {"gone.BMP", "\"gone.BMP\": no such file"},
      {"junk.jpg", "\"junk.jpg\": JPEG"},
      {"cut.bmp", "\"cut.bmp\": BMP"},
      {"notes.txt", "\"notes.txt\" is not a picture kind that loads"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResetApplication();
    testing::MessageBoxRecorder recorder;
    // Every model, and every rocket built, that names the file resolves it again.
    for (int model = 0; model < 3; ++model) {
      ShapeElement element = ElementNaming(c.name, 1);
      ResolveTextureNames(element);
      // A texture that loads gives the same index on all three rounds; one that fails gives 0 each
      // time, including the rounds that show no message.
      EXPECT_EQ(element.TexSlots[0].TextureIndex, c.why.empty() ? FindTexture(c.name) : 0);
    }
    if (c.why.empty()) {
      EXPECT_TRUE(recorder.Texts.empty());
      continue;
    }
    ASSERT_EQ(recorder.Texts.size(), 1u);
    // Only the start is compared, since the decoders add details of their own after "JPEG" or
    // "BMP".
    EXPECT_TRUE(recorder.Texts[0].starts_with("Cannot use a texture: " + c.why))
        << recorder.Texts[0];
    EXPECT_TRUE(recorder.Texts[0].ends_with("The bodies that use it are drawn without it."));
  }
}

TEST_F(TextureLoading, ATextureBeyondTheTableAndARefusalAreTold) {
  ResetApplication();
  testing::MessageBoxRecorder recorder;
  for (int i = 1; i <= kMaxTextures + 1; ++i) {
    const std::string name = std::to_string(i) + ".vpe";
    WriteDocument(name);
    // One element per name, so the table fills across separate resolves; the first thirty are
    // silent and only the last is told.
    ShapeElement element = ElementNaming(name, 1);
    ResolveTextureNames(element);
  }
  EXPECT_EQ(recorder.Texts,
            (std::vector<std::string>{"Cannot use a texture: \"31.vpe\": the game holds no more "
                                      "than 30 textures. The bodies that use it are drawn without "
                                      "it."}));

  // Empties the full table, so the refusal below comes from the device and not from the limit.
  ResetTextures();
  WriteDocument("deck.vpe");
  device_.FailOperation = "CreateTexture";
  device_.FailResult = kGfxOutOfVideoMemory;
  std::string why;
  EXPECT_FALSE(LoadTexture("deck.vpe", &why));
  EXPECT_TRUE(why.starts_with("\"deck.vpe\": the graphics device refused it (")) << why;
  // Without a device nothing is the file's fault.
  Graphics.Device = nullptr;
  // The string still holds the previous reason, so this also checks that a load without a device
  // clears it.
  EXPECT_FALSE(LoadTexture("deck.vpe", &why));
  EXPECT_EQ(why, "");
}

TEST_F(TextureLoading, PicturesForDocumentsAndMissingFiles) {
  WriteDocument("chart.w4c");
  // A missing file still yields a picture, plain grey and 512 square; opposite corners are sampled
  // to show that the fill reaches the edges.
  const Bitmap missing = MakeTexturePicture("gone.bmp");
  EXPECT_EQ(missing.Width, 512);
  EXPECT_EQ(missing.Height, 512);
  EXPECT_EQ(missing.BytesPerPixel, 4);
  EXPECT_EQ(missing.GetPixel(0, 0), 0x909090);
  EXPECT_EQ(missing.GetPixel(511, 511), 0x909090);

  const Bitmap chart = MakeTexturePicture("chart.w4c");
  EXPECT_EQ(chart.Width, 512);
  EXPECT_EQ(chart.Height, 512);
  // The document's text is not read as pixels: its picture has the same size but is zero where
  // sampled, unlike the grey of a missing file.
  EXPECT_EQ(chart.GetPixel(100, 100), 0);
}

}  // namespace
}  // namespace vnr5
