// The model files the game cannot do without: the ships, the rocket and the two templates. A file
// that is missing or cannot serve is told to the user once per run, naming the file, what is
// wrong with it and what the game does without it, and remembered, so that a run without a
// window can end with a failure.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace vnr5 {

class Body;

struct NeededModelState {
  // File name -> the loader's text (the name and what is wrong), for every needed model file that
  // failed in this run.
  std::map<std::string, std::string, std::less<>> Failures;
};
extern NeededModelState NeededModels;
void ResetNeededModels();

// Loads the model file into `body`; on failure the file is reported and remembered, with
// `consequence` as the sentence that says what the game does without it.
bool LoadNeededModel(Body& body, const std::string& fileName, std::string_view consequence);
// Reports and remembers a needed model file that failed; `error` starts with the file's name, as
// the model loader writes it.
void ReportModelFailure(const std::string& fileName, const std::string& error,
                        std::string_view consequence);
// The loader's text of the file's failure in this run; empty when it never failed.
std::string NeededModelFailure(std::string_view fileName);

}  // namespace vnr5
