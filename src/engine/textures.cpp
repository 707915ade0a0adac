// The texture table, texture creation through the graphics device, and the resolution of an
// element's texture names into table entries.
#include "engine/textures.h"

#include "documents/drawing_documents.h"
#include "engine/gfx_calls.h"
#include "engine/graphics_state.h"
#include "engine/renderer.h"
#include "engine/shape_element.h"
#include "framework/file_names.h"
#include "framework/message_box.h"
#include "framework/text.h"

namespace vnr5 {

TextureTableState Textures;

void ResetTextures() {
  Textures = TextureTableState();
}

namespace {

// Makes the device texture of a picture and enters it as the next entry; the first refused
// call's result, with no entry made. The caller has checked that there is a device and that the
// table has room.
GfxResult CreateTextureEntry(const std::string& upperName, Bitmap picture) {
  GfxDevice* device = Graphics.Device;
  std::shared_ptr<GfxTexture> texture;
  GfxCalls calls;
  // The picture itself becomes the entry's copy in main memory.
  if (!calls.Ok(device->CreateTexture(picture.Width, picture.Height, texture)) ||
      !calls.Ok(device->FillTexture(*texture, picture, picture.Width, picture.Height))) {
    return calls.Result;
  }

  TextureEntry& entry = Textures.TextureTable[Textures.TextureCount++];
  entry.Name = upperName;
  entry.Texture = std::move(texture);
  entry.Surface = std::move(picture);
  return kGfxOk;
}

bool Fail(std::string* error, const std::string& text) {
  if (error) *error = text;
  return false;
}

// Told once per file and run: every model that names the texture tries it again.
void ReportTextureFailure(const std::string& fileName, const std::string& why) {
  if (why.empty()) return;
  ShowMessageOnce(UpperCaseStr(fileName), "Cannot use a texture: " + why +
                                              ". The bodies that use it are drawn without it.");
}

}  // namespace

TextureEntry* TextureAt(int32_t index) {
  if (index < 1 || index > Textures.TextureCount) return nullptr;
  return &Textures.TextureTable[index - 1];
}

int32_t FindTexture(std::string_view fileName) {
  const std::string upperName = UpperCaseStr(fileName);
  for (int32_t index = Textures.TextureCount; index >= 1; --index) {
    if (Textures.TextureTable[index - 1].Name == upperName) return index;
  }
  return 0;
}

bool LoadTexture(const std::string& fileName, std::string* error) {
  const std::string upperName = UpperCaseStr(fileName);
  if (FindTexture(upperName) != 0) return true;
  const std::string quoted = "\"" + fileName + "\"";
  // The table has a fixed size; a texture beyond it is refused and its slots show none.
  if (Textures.TextureCount >= kMaxTextures) {
    return Fail(error, quoted + ": the game holds no more than " + std::to_string(kMaxTextures) +
                           " textures");
  }
  if (Graphics.Device == nullptr) return Fail(error, "");
  std::string undecoded;
  const GfxResult made = CreateTextureEntry(upperName, MakeTexturePicture(fileName, &undecoded));
  if (made == kGfxOk) return true;
  // The device refuses the empty picture of a file that did not decode: the file is at fault.
  if (!undecoded.empty()) return Fail(error, undecoded);
  return Fail(error, quoted + ": the graphics device refused it (" + DescribeGfxResult(made) + ")");
}

void ResolveTextureNames(ShapeElement& element) {
  std::string rest = element.TextureNames;
  std::string result;
  int32_t i = 0;
  while (!rest.empty()) {
    SplitText split = SplitAt(rest, ',');
    std::string name = std::move(split.Head);
    rest = std::move(split.Tail);
    ++i;
    // A name without a slot has nowhere to go: it is treated like a missing file.
    TextureSlot* slot = i <= element.TexSlotCount() ? &element.TexSlots[i - 1] : nullptr;
    if (slot) slot->TextureIndex = 0;
    std::string file = name;
    std::string missing = "\"" + name + "\": no such file";
    const auto bmp = name.find(".bmp");
    if (bmp != std::string::npos) {
      const std::string twin = name.substr(0, bmp) + ".jpg";
      if (FileExists(twin)) file = twin;
      missing = "neither \"" + name + "\" nor \"" + twin + "\" exists";
    }
    if (slot && FileExists(file)) {
      std::string why;
      if (!LoadTexture(file, &why)) ReportTextureFailure(file, why);
      slot->TextureIndex = FindTexture(file);
    } else {
      if (slot && !name.empty()) ReportTextureFailure(file, missing);
      name.clear();
    }
    result = i == 1 ? name : result + "," + name;
  }
  element.TextureNames = result;
}

Bitmap MakeTexturePicture(const std::string& fileName, std::string* error) {
  Bitmap picture(BitmapGroup::Document);
  if (!FileExists(fileName)) {
    picture.Init(kDefaultTextureSize, kDefaultTextureSize, 4);
    picture.FillRect32(0, 0, kDefaultTextureSize - 1, kDefaultTextureSize - 1,
                       kMissingTextureColor);
    return picture;
  }
  const int kind = FileKind(fileName);
  if (kind == kFileKindChart) return DrawChartTexture(fileName, kDefaultTextureSize, 4);
  if (kind == kFileKindDrawingObject) return DrawObjectTexture(fileName, kDefaultTextureSize, 4);
  picture.LoadFromFile(fileName, error);
  return picture;
}

}  // namespace vnr5
