// The input set-up: its order, the first failure ending it, and what is not a failure.
#include "input/input_devices.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/fake_input.h"

namespace vnr5 {
namespace {

using testing::FakeInputPlatform;
using Calls = std::vector<std::string>;

class InputSetUp : public ::testing::Test {
 protected:
  // Input is shared by all tests, so it is reset after each one, even a failed one. The
  // destructor's body runs before the members are destroyed, so platform_ still exists during the
  // reset.
  ~InputSetUp() override { ResetInput(); }
  FakeInputPlatform platform_;
};

TEST_F(InputSetUp, OpensTheMouseThenTheKeyboardWithAClearedKeyState) {
  // Set beforehand, so that the 0 expected below shows that the set-up cleared it.
  Input.KeyState[65] = 1;
  EXPECT_EQ(SetUpInput(platform_), kInputOk);
  EXPECT_EQ(platform_.Calls, (Calls{"create", "enumerate", "prepare mouse", "acquire mouse",
                                    "prepare keyboard", "acquire keyboard"}));
  EXPECT_TRUE(Input.Opened.Mouse);
  EXPECT_TRUE(Input.Opened.Keyboard);
  EXPECT_EQ(Input.KeyState[65], 0);
}

TEST_F(InputSetUp, StopsAtTheFirstFailingCallWithItsStatus) {
  struct Case {
    const char* Name;
    // A pointer to member, by which each row picks the call of the fake that is to fail.
    int32_t FakeInputPlatform::*Status;
    Calls Expected;
  };
  const Case cases[] = {
      {"create", &FakeInputPlatform::CreateStatus, {"create"}},
      {"mouse", &FakeInputPlatform::MousePrepareStatus, {"create", "enumerate", "prepare mouse"}},
      {"keyboard",
       &FakeInputPlatform::KeyboardPrepareStatus,
       {"create", "enumerate", "prepare mouse", "acquire mouse", "prepare keyboard"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    FakeInputPlatform platform;
    platform.*c.Status = -2147024809;
    EXPECT_EQ(SetUpInput(platform), -2147024809);
    EXPECT_EQ(platform.Calls, c.Expected);
    // Lets go of this round's platform before it goes out of scope.
    ReleaseInput();
  }
}

// An absent device is passed over without a prepare call. A refused acquire is different: the call
// is made, but its status does not become the result of SetUpInput.
TEST_F(InputSetUp, MissingDevicesAndRefusedAcquiringAreNoFailure) {
  platform_.Attached = {false, true};
  platform_.AcquireStatus = -1;
  EXPECT_EQ(SetUpInput(platform_), kInputOk);
  EXPECT_EQ(platform_.Calls,
            (Calls{"create", "enumerate", "prepare keyboard", "acquire keyboard"}));
  EXPECT_FALSE(Input.Opened.Mouse);

  FakeInputPlatform none;
  none.Attached = {false, false};
  EXPECT_EQ(SetUpInput(none), kInputOk);
  EXPECT_EQ(none.Calls, (Calls{"create", "enumerate"}));
}

// The second release must not reach the platform again.
TEST_F(InputSetUp, ReleaseClosesThePlatformOnce) {
  SetUpInput(platform_);
  ReleaseInput();
  ReleaseInput();
  EXPECT_EQ(platform_.Calls.back(), "release");
  EXPECT_EQ(std::count(platform_.Calls.begin(), platform_.Calls.end(), "release"), 1);
  EXPECT_EQ(Input.Platform, nullptr);
}

}  // namespace
}  // namespace vnr5
