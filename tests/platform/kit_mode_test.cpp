// The display's modes: finding it, entering graphics, leaving to the text
// screen.
#include "platform/state.h"
#include "tests/platform/support/kit_fixture.h"

namespace p = platform;

// Resets the shared state on both sides of each test, so that an installed back end and a changed
// mode do not reach the next one.
class ModeTest : public ::testing::Test {
 protected:
  void SetUp() override { p::ResetState(); }
  void TearDown() override { p::ResetState(); }
  kit_test::RecordingBackend& Install(bool opens) {
    auto b = std::make_unique<kit_test::RecordingBackend>();
    b->open_result = opens;
    // Taken before the move; the object stays at its address, so the reference holds for as long
    // as the state keeps this back end.
    auto& ref = *b;
    p::state().backend = std::move(b);
    return ref;
  }
};

TEST_F(ModeTest, NoDisplayMeansNoAdapter) {
  EXPECT_EQ(p::DetectAdapter(), 0);
  auto& b = Install(false);
  // A back end that fails to open counts as no adapter, after a single try.
  EXPECT_EQ(p::DetectAdapter(), 0);
  EXPECT_EQ(b.opens, 1);
}

TEST_F(ModeTest, AdapterOpensTheDisplayOnceAndLeavingClosesIt) {
  auto& b = Install(true);
  EXPECT_EQ(p::GetVideoMode(), 3);
  EXPECT_EQ(p::DetectAdapter(), 1);
  EXPECT_EQ(p::DetectAdapter(), 1);
  EXPECT_EQ(b.opens, 1);

  // Spoils the frame and the clip window so that entering graphics mode has to reset both.
  p::state().frame.fill(5);
  p::SetClipWindow(10, 10, 20, 20);
  p::EnterGraphicsMode();
  EXPECT_EQ(p::GetVideoMode(), 0x13);
  EXPECT_EQ(b.opens, 1);
  EXPECT_EQ(kit_test::CountNonZero(), 0);
  const auto& s = p::state();
  EXPECT_EQ((std::array{s.clipX1, s.clipY1, s.clipX2, s.clipY2}), (std::array{0, 0, 319, 199}));

  p::LeaveGraphicsMode();
  EXPECT_EQ(p::GetVideoMode(), 3);
  EXPECT_EQ(b.closes, 1);
  p::EnterGraphicsMode();  // graphics again opens the display again
  EXPECT_EQ(b.opens, 2);
}

TEST_F(ModeTest, SetVideoModeKeepsTheMode) {
  // Works with no back end installed, since the mode is just kept in the state.
  p::SetVideoMode(0x13);
  EXPECT_EQ(p::GetVideoMode(), 0x13);
  p::SetVideoMode(3);
  EXPECT_EQ(p::GetVideoMode(), 3);
}
