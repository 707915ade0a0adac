// Opening drawing documents for the texture loader.
#include "documents/drawing_documents.h"

#include <algorithm>
#include <filesystem>

#include "framework/byte_stream.h"
#include "framework/file_names.h"

namespace vnr5 {

DocumentState Documents;

void ResetDocuments() {
  Documents = DocumentState();
}

namespace {

// Payload bytes a stream needs for the file: its size, capped at the chart capacity. A length
// field beyond that is refused by the stream as a file shorter than its length.
int32_t StreamCapacityFor(const std::string& fileName) {
  std::error_code error;
  const auto size = std::filesystem::file_size(fileName, error);
  if (error) return 0;
  return static_cast<int32_t>(std::min<uintmax_t>(size, kChartCapacity));
}

}  // namespace

void SaveDrawState() {
  Documents.Saved.push_back(Documents.Current);
}

void RestoreDrawState() {
  if (Documents.Saved.empty()) return;
  Documents.Current = Documents.Saved.back();
  Documents.Saved.pop_back();
}

void RenderChartDocument(const std::string& fileName) {
  const std::string name = DefaultExtension(fileName, kChartExtension, false);
  ByteStream stream;
  stream.Init(StreamCapacityFor(name));
  stream.LoadFile(name);
  if (stream.ErrorCode != kStreamOk) return;
  std::string magic;
  stream.ReadShortString(magic);
  if (magic != kChartMagic) return;
  DrawState& state = Documents.Current;
  stream.ReadShortString(state.Scope);
  stream.ReadInt32(state.ViewSetting1);
  stream.ReadInt32(state.ViewSetting2);
  double zoom = 1;
  stream.ReadDouble(zoom);
  state.Zoom = std::min(zoom, 1.0);
  state.DocumentLoaded = true;
  // The objects that follow are not drawn: the surface keeps what it was prepared with.
}

void RenderObjectPicture(const std::string&, Bitmap&) {
  // Single drawing objects are not drawn: the target keeps what it was prepared with.
}

Bitmap DrawChartTexture(const std::string& fileName, int32_t size, int32_t bytesPerPixel) {
  SaveDrawState();
  DrawState& state = Documents.Current;
  state.View = {0, 0, size - 1, size - 1};
  Bitmap picture(BitmapGroup::Document);
  picture.Init(size, size, bytesPerPixel);
  state.DefaultBytesPerPixel = bytesPerPixel;
  Bitmap surface(BitmapGroup::Document);
  surface.Init(size, size, bytesPerPixel);
  state.DrawingSurface = &surface;
  RenderChartDocument(fileName);
  // The surface has the picture's size, so the stretch is a plain copy.
  surface.Draw(picture, 0, 0);
  surface.Done();
  RestoreDrawState();
  return picture;
}

Bitmap DrawObjectTexture(const std::string& fileName, int32_t size, int32_t bytesPerPixel) {
  SaveDrawState();
  DrawState& state = Documents.Current;
  state.View = {0, 0, size - 1, size - 1};
  Bitmap picture(BitmapGroup::Document);
  picture.Init(size, size, bytesPerPixel);
  state.DrawingSurface = &picture;
  const int32_t savedX = state.OriginX;
  const int32_t savedY = state.OriginY;
  state.OriginX = size / 2;
  state.OriginY = size / 2;
  RenderObjectPicture(fileName, picture);
  state.OriginX = savedX;
  state.OriginY = savedY;
  RestoreDrawState();
  return picture;
}

}  // namespace vnr5
