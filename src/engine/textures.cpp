// The texture table, texture creation through the graphics device, and the resolution of an
// element's texture names into table entries.
#include "engine/textures.h"

#include "documents/drawing_documents.h"
#include "engine/graphics_state.h"
#include "engine/shape_element.h"
#include "framework/file_names.h"
#include "framework/text.h"

namespace vnr5 {

TextureTableState Textures;

void ResetTextures() {
  Textures = TextureTableState();
}

namespace {

// Makes the device texture of a picture and enters it as the next entry; false at the first
// refused call, with no entry made. The caller has checked that the table has room.
bool CreateTextureEntry(const std::string& upperName, BMFast picture) {
  GfxDevice* device = Graphics.Device;
  if (device == nullptr) return false;
  std::shared_ptr<GfxTexture> texture;
  Graphics.DxResult = device->CreateTexture(picture.Width, picture.Height, texture);
  if (Graphics.DxResult != kGfxOk) return false;
  // The picture itself becomes the entry's system-memory copy.
  Graphics.DxResult = device->FillTexture(*texture, picture, picture.Width, picture.Height);
  if (Graphics.DxResult != kGfxOk) return false;

  TTextureEntry& entry = Textures.TextureTable[Textures.TextureCount++];
  entry.Name = upperName;
  entry.Texture = std::move(texture);
  entry.Surface = std::move(picture);
  return true;
}

}  // namespace

TTextureEntry* TextureEntry(int32_t index) {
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

bool LoadTexture(const std::string& fileName) {
  const std::string upperName = UpperCaseStr(fileName);
  if (FindTexture(upperName) != 0) return true;
  // The table has a fixed size; a texture beyond it is refused and its slots show none.
  if (Textures.TextureCount >= kMaxTextures) return false;
  return CreateTextureEntry(upperName, MakeTexturePicture(fileName));
}

void ResolveTextureNames(TShapeElement& element) {
  std::string rest = element.TextureNames;
  std::string result;
  int32_t i = 0;
  while (!rest.empty()) {
    SplitText split = SplitAt(rest, ',');
    std::string name = std::move(split.Head);
    rest = std::move(split.Tail);
    ++i;
    // A name without a slot has nowhere to go: it is treated like a missing file.
    TTexSlot* slot = i <= element.TexSlotCount() ? &element.TexSlots[i - 1] : nullptr;
    if (slot) slot->TextureIndex = 0;
    std::string file = name;
    const auto bmp = name.find(".bmp");
    if (bmp != std::string::npos) {
      const std::string twin = name.substr(0, bmp) + ".jpg";
      if (FileExists(twin)) file = twin;
    }
    if (slot && FileExists(file)) {
      LoadTexture(file);
      slot->TextureIndex = FindTexture(file);
    } else {
      name.clear();
    }
    result = i == 1 ? name : result + "," + name;
  }
  element.TextureNames = result;
}

BMFast MakeTexturePicture(const std::string& fileName) {
  BMFast picture(BMFastGroup::Document);
  if (!FileExists(fileName)) {
    picture.Init(kDefaultTextureSize, kDefaultTextureSize, 4);
    picture.FillRect32(0, 0, kDefaultTextureSize - 1, kDefaultTextureSize - 1,
                       kMissingTextureColor);
    return picture;
  }
  const int kind = FileKind(fileName);
  if (kind == kFileKindChart) return DrawChartTexture(fileName, kDefaultTextureSize, 4);
  if (kind == kFileKindDrawingObject) return DrawObjectTexture(fileName, kDefaultTextureSize, 4);
  picture.LoadFromFile(fileName);
  return picture;
}

}  // namespace vnr5
