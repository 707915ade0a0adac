// Loading the wreck and fire templates from their model files.
#include "world/model_templates.h"

#include "framework/file_names.h"
#include "world/body.h"

namespace vnr5 {

// A model file is read into a temporary Body, whose Kind, not the file name, decides which shared
// template receives its first element.
ModelTemplateState ModelTemplates;

void ResetModelTemplates() {
  ModelTemplates = ModelTemplateState();
}

bool LoadShapeTemplate(const std::string& fileName, std::string* error) {
  if (!FileExists(fileName)) return true;
  Body body;
  if (!body.LoadFromFile(fileName, error)) return false;
  // A model of another kind passes both tests unused, yet the call still returns true.
  if (body.Kind == kKindPlain) CopyElement(body.Elements[0], ModelTemplates.WreckTemplate);
  if (body.Kind == kKindFire) CopyElement(body.Elements[0], ModelTemplates.FireTemplate);
  body.Release();
  return true;
}

}  // namespace vnr5
