// Loading the model files the game needs, with their failures told once and remembered.
#include "world/needed_models.h"

#include "framework/message_box.h"
#include "world/body.h"

namespace vnr5 {

// Loader errors are kept in one map keyed by file name, which NeededModelFailure reads back until
// ResetNeededModels empties it.
NeededModelState NeededModels;

void ResetNeededModels() {
  NeededModels = NeededModelState();
}

bool LoadNeededModel(Body& body, const std::string& fileName, std::string_view consequence) {
  std::string error;
  // Success leaves the map alone, so an earlier failure of the same file stays remembered.
  if (body.LoadFromFile(fileName, &error)) return true;
  ReportModelFailure(fileName, error, consequence);
  return false;
}

void ReportModelFailure(const std::string& fileName, const std::string& error,
                        std::string_view consequence) {
  NeededModels.Failures.insert_or_assign(fileName, error);
  // The error already starts with the file's name, so fileName is not added here.
  std::string text = "Cannot load the model file " + error + ". ";
  text.append(consequence);
  ShowMessageOnce(fileName, text);
}

std::string NeededModelFailure(std::string_view fileName) {
  // The map's transparent std::less<> lets a string_view be looked up without building a
  // std::string.
  const auto found = NeededModels.Failures.find(fileName);
  return found == NeededModels.Failures.end() ? std::string() : found->second;
}

}  // namespace vnr5
