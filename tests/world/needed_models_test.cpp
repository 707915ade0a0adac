/*
 * Checks that LoadNeededModel reports a model file it cannot load in one message, however often
 * the load is tried, and stays silent for a good one. Messages go through Application.Host to a
 * recorder, and the reason can be read afterwards with NeededModelFailure. Both live in
 * program-wide state, so the fixture and each table row start by resetting it.
 */
#include "world/needed_models.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/graphics_state.h"
#include "engine/textures.h"
#include "support/current_folder.h"
#include "support/message_box_recorder.h"
#include "support/model_writer.h"
#include "support/temp_folder.h"
#include "world/body.h"

namespace vnr5 {
namespace {

using testing::CurrentFolder;
using testing::MessageBoxRecorder;
using testing::TempFolder;

class NeededModel : public ::testing::Test {
 protected:
  NeededModel() : inside_(folder_.File("")) {
    ResetApplication();
    ResetNeededModels();
    ResetTextures();
    ResetGraphics();
    Application.Host = &recorder_;
  }
  ~NeededModel() override {
    ResetNeededModels();
    ResetTextures();
  }

  static std::vector<uint8_t> GoodModel() {
    testing::TestModel model;
    model.Name = "SHIP2";
    model.Elements.push_back(testing::UnitTriangle());
    return testing::ModelFileBytes(model);
  }

  // Declared before inside_, whose construction uses it.
  TempFolder folder_;
  CurrentFolder inside_;
  MessageBoxRecorder recorder_;
};

TEST_F(NeededModel, ADamagedFileIsToldOnceWithItsNameAndWhatIsWrong) {
  const std::vector<uint8_t> good = GoodModel();
  struct Case {
    const char* what;
    bool write;
    std::vector<uint8_t> bytes;
    // A part of the reason, looked for in the message and in the stored failure.
    std::string why;
  };
  // The 11 bytes kept after the name are 4 of length field, 1 of name length, 5 of name and 1 of
  // the four-byte element count. Elements are counted from 1 in the messages.
  const Case cases[] = {
      {"missing", false, {}, "no such file"},
      {"cut inside the placement",
       true,
       {good.begin(), good.end() - 20},
       "element 1: the file ends inside the placement"},
      {"cut after the name",
       true,
       {good.begin(), good.begin() + 11},
       "the file ends before the element count"},
      {"garbage", true, {'G', 'I', 'F', '8', '9', 'a', 0, 0, 1, 0, 0, 0}, "the length field"},
      {"no elements", true, testing::Envelope({5, 'S', 'H', 'I', 'P', '2', 0, 0, 0, 0}),
       "the model has no elements"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ResetApplication();
    Application.Host = &recorder_;
    // All rows use the same file name, so the failure of the row before has to be forgotten for a
    // new message to come.
    ResetNeededModels();
    recorder_.Texts.clear();
    // Removing a file that is not there is no error, so the first row passes here too.
    std::filesystem::remove("SHIP2.DES");
    if (c.write) folder_.Write("SHIP2.DES", c.bytes);
    // Every preparation of a game loads the model again; the message comes once.
    for (int preparation = 0; preparation < 3; ++preparation) {
      Body body;
      EXPECT_FALSE(LoadNeededModel(body, "SHIP2.DES", "No battle can start."));
    }
    // Stops the test when there is no message, since the first one is read next.
    ASSERT_EQ(recorder_.Texts.size(), 1u);
    const std::string& text = recorder_.Texts[0];
    EXPECT_TRUE(text.starts_with("Cannot load the model file SHIP2.DES: ")) << text;
    EXPECT_NE(text.find(c.why), std::string::npos) << text;
    // The caller's sentence about the consequence closes the message, after the reason.
    EXPECT_TRUE(text.ends_with(". No battle can start.")) << text;
    EXPECT_NE(NeededModelFailure("SHIP2.DES").find(c.why), std::string::npos);
  }
}

TEST_F(NeededModel, AGoodFileSaysNothing) {
  folder_.Write("SHIP2.DES", GoodModel());
  Body body;
  EXPECT_TRUE(LoadNeededModel(body, "SHIP2.DES", "No battle can start."));
  EXPECT_EQ(body.Kind, kKindShip);
  body.Release();
  EXPECT_TRUE(recorder_.Texts.empty());
  EXPECT_TRUE(NeededModels.Failures.empty());
  // A file without a recorded failure gives an empty text.
  EXPECT_EQ(NeededModelFailure("SHIP2.DES"), "");
}

}  // namespace
}  // namespace vnr5
