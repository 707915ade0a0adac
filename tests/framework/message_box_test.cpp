#include "framework/message_box.h"

#include <gtest/gtest.h>

#include "support/message_box_recorder.h"

namespace vnr5 {
namespace {

TEST(MessageOnce, EachKeyIsToldOncePerRun) {
  ResetApplication();
  testing::MessageBoxRecorder recorder;
  for (int activation = 0; activation < 3; ++activation) {
    ShowMessageOnce("SHIP2.DES", "ship");
    ShowMessageOnce("HULL.BMP", "hull");
  }
  EXPECT_EQ(recorder.Texts, (std::vector<std::string>{"ship", "hull"}));
  // A new run (a test's reset) tells it again.
  ResetApplication();
  Application.Host = &recorder;
  ShowMessageOnce("SHIP2.DES", "ship");
  EXPECT_EQ(recorder.Texts.size(), 3u);
}

}  // namespace
}  // namespace vnr5
