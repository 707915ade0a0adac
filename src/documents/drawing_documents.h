// The framework's vector-drawing documents, used by the game only as texture pictures: chart
// documents ("W4C") and single drawing objects ("VPE"). The game draws no document content of its
// own: a document's picture stays as it was prepared (cleared), but the documents are opened,
// checked and handed to the renderer in the order the texture loader expects.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "documents/documents_config.h"
#include "framework/bitmap.h"
#include "framework/canvas.h"

namespace vnr5 {

inline constexpr char kChartMagic[] = "Vorel_W4_chart_file_";
inline constexpr char kChartExtension[] = "W4C";

struct DocumentRect {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Right = 0;
  int32_t Bottom = 0;
  bool operator==(const DocumentRect&) const = default;
};

// What the renderer works on; saved before and restored after every use.
struct DrawState {
  Bitmap* DrawingSurface = nullptr;
  DocumentRect View;
  double Zoom = 1;
  int32_t OriginX = 0;
  int32_t OriginY = 0;
  CanvasDevice* Canvas = nullptr;
  // The current chart: its scope text and view settings as read, empty when none is loaded.
  std::string Scope;
  int32_t ViewSetting1 = 0;
  int32_t ViewSetting2 = 0;
  bool DocumentLoaded = false;
  int32_t DefaultBytesPerPixel = 4;
};

struct DocumentState {
  DrawState Current;
  std::vector<DrawState> Saved;
  // The screen the window hands over at every layout: its size and clip rectangle.
  DocumentRect Screen;
};
extern DocumentState Documents;
void ResetDocuments();

void SaveDrawState();
// Restores the last saved state; without one nothing changes.
void RestoreDrawState();

// Loads the chart (extension "W4C" added when it has none) and, when its magic matches, makes it
// the current document and draws it into the current DrawingSurface.
void RenderChartDocument(const std::string& fileName);
// Reads one drawing object from the file and draws it into `target` around the current origin.
void RenderObjectPicture(const std::string& fileName, Bitmap& target);

// The texture loader's two calling sequences: a size x size picture of bytesPerPixel bytes drawn
// from a chart document or from a single drawing object.
Bitmap DrawChartTexture(const std::string& fileName, int32_t size, int32_t bytesPerPixel);
Bitmap DrawObjectTexture(const std::string& fileName, int32_t size, int32_t bytesPerPixel);

}  // namespace vnr5
