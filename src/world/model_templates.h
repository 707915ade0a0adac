// The two shape templates loaded once at start-up: the wreck piece (first element of a plain
// model) and the fire square (first element of a fire model). Wreck pieces and fire bodies are
// made from copies of them.
#pragma once

#include <string>

#include "engine/shape_element.h"

namespace vnr5 {

inline constexpr char kWreckModelFile[] = "CUBE128.DES";
inline constexpr char kFireModelFile[] = "TEXAM2.DES";

struct ModelTemplateState {
  // Empty (no vertices) until a template file has been loaded.
  ShapeElement WreckTemplate;
  ShapeElement FireTemplate;
};
extern ModelTemplateState ModelTemplates;
void ResetModelTemplates();

// Loads the model file when it exists and copies its first element into the wreck template (a
// plain model) or the fire template (a fire model); other kinds serve as neither. A missing file
// is skipped and counts as success; false when the file exists but is no usable model, with the
// reason in `error` when given.
bool LoadShapeTemplate(const std::string& fileName, std::string* error = nullptr);

}  // namespace vnr5
