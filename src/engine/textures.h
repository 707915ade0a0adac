// The texture table: every texture file the loaded models name, turned once into a device
// texture. Elements refer to entries by number (1-based); entries live until the program ends.
// Each entry keeps the picture its texture was filled from, so the picture can be redrawn and
// the texture refilled later (the fire animation does this).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/engine_config.h"
#include "engine/gfx_device.h"
#include "framework/bitmap.h"

namespace vnr5 {

struct ShapeElement;

// Size of the picture drawn for a drawing document or for a missing file.
inline constexpr int32_t kDefaultTextureSize = 512;
inline constexpr int32_t kMissingTextureColor = 0x909090;

struct TextureEntry {
  // The file name upper-cased, otherwise exactly as listed (folders included).
  std::string Name;
  std::shared_ptr<GfxTexture> Texture;
  // The system-memory copy of the texture's pixels, 4 bytes per pixel.
  Bitmap Surface;
  // A fire's flame frame (1-based) to paint into Surface, at DueFlameWidth x DueFlameHeight, and
  // fill into the texture before the texture is next drawn; 0 when none is due. A frame no view
  // shows is never painted.
  int32_t DueFlameFrame = 0;
  int32_t DueFlameWidth = 0;
  int32_t DueFlameHeight = 0;
};

struct TextureTableState {
  // Entry k of the game is TextureTable[k - 1].
  std::array<TextureEntry, kMaxTextures> TextureTable;
  int32_t TextureCount = 0;
};
extern TextureTableState Textures;
void ResetTextures();

// The entry with the given 1-based number, or none when the number is not in use.
TextureEntry* TextureAt(int32_t index);

// The number of the entry named like the upper-cased file name (searched from the newest), or 0.
int32_t FindTexture(std::string_view fileName);
// Makes sure the file has an entry: creates its texture through Graphics.Device when it has none.
// False when the texture could not be made: a picture that does not decode, no device, a device
// call refused, or the table already holds kMaxTextures entries; `error` (when given) then names
// the file and says why (for a refused call, the description of its result), or is empty for the
// missing device, which is no fault of the file.
bool LoadTexture(const std::string& fileName, std::string* error = nullptr);
// Loads the textures an element names and points its texture slots at them; the i-th name
// belongs to slot i. A lower-case ".bmp" name is loaded from its ".jpg" twin when that file
// exists. TextureNames is rewritten: each name stays as written, the names of missing files and
// names beyond the element's texture slots become empty (their commas stay). A texture that is
// missing or cannot be made is told once per run; its slot stays without a texture.
void ResolveTextureNames(ShapeElement& element);
// The picture a texture is made from: a decoded picture file, the picture of a drawing document,
// or a grey 512 x 512 picture for a file that does not exist. A picture file that does not
// decode gives an empty picture and `error` (when given) says why.
Bitmap MakeTexturePicture(const std::string& fileName, std::string* error = nullptr);

}  // namespace vnr5
