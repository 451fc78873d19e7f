// Radio buttons as a user meets them: clicks, hot letters at any time, the
// dot moving between the options of a set.
#include <gtest/gtest.h>

#include <array>

#include "platform/kit/kit.h"
#include "support/screen_fixture.h"
#include "toolkit/frames.h"
#include "toolkit/list_box.h"
#include "toolkit/radio_button.h"
#include "toolkit/screen.h"

namespace {

using testkit::ScreenTest;
using testkit::Script;

// The DMA set: "DMA 0", "DMA 1", "DMA 3" at (20, 30), (20, 42), (20, 54),
// hot letters the digits; DMA 3 chosen.
class Radio : public ScreenTest {
 protected:
  void Pass() {
    toolkit::EtchedFrame(10, 20, 80, 70);
    const char* captions[] = {"DMA &0", "DMA &1", "DMA &3"};
    for (int i = 1; i <= 3; ++i) toolkit::RadioButton(20, 18 + 12 * i, captions[i - 1], i, chosen, record, sound);
  }
  void Run(Script& s) {
    Play(s);
    RunPasses([&] {
      Pass();
      return false;
    });
  }
  static bool Dot(int option) { return Pixel(24, 22 + 12 * option) == 4; }

  std::array<int, 4> chosen{0, 0, 0, 1};
  std::array<int, 4> record{};
  std::string sound;
};

TEST_F(Radio, DrawnWithTheDotOnTheChosenOption) {
  Script s = NewScript();
  Run(s);
  EXPECT_FALSE(Dot(1));
  EXPECT_FALSE(Dot(2));
  EXPECT_TRUE(Dot(3));
  EXPECT_EQ(record, (std::array<int, 4>{0, 3, 20, 54}));
  // A round button: a black ring, its box's corner left as it was.
  EXPECT_EQ(Pixel(20, 34), 0);
  EXPECT_EQ(Pixel(20, 30), 3);
  ExpectGolden("radio_drawn");
}

TEST_F(Radio, AClickMovesTheChoiceAndTheDot) {
  sound = "PC";
  Script s = NewScript();
  s.Click(40, 45);
  Run(s);
  EXPECT_EQ(chosen, (std::array<int, 4>{0, 0, 1, 0}));
  EXPECT_EQ(record, (std::array<int, 4>{0, 2, 20, 42}));
  EXPECT_TRUE(Dot(2));
  EXPECT_FALSE(Dot(3));
  const auto log = testkit::TakeSoundLog();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log[0], "tone 1500 0.05");
}

TEST_F(Radio, ChoosingTheChosenOptionKeepsIt) {
  Script s = NewScript();
  s.Click(40, 57).Char('3');
  Run(s);
  EXPECT_EQ(chosen, (std::array<int, 4>{0, 0, 0, 1}));
  EXPECT_TRUE(Dot(3));
}

TEST_F(Radio, HotLettersWorkWhileAListHasTheKeyboard) {
  const std::array<std::string, 21> items{};
  int selection = 1;
  toolkit::SetFocusGroup(4);
  Script s = NewScript();
  s.Char('0');
  Play(s);
  RunPasses([&] {
    toolkit::ListBox({.x = 120, .y = 20, .width = 10, .rows = 4, .items = items, .count = 20, .letterJump = true},
                     selection);
    Pass();
    return false;
  });
  EXPECT_EQ(chosen, (std::array<int, 4>{0, 1, 0, 0}));
  EXPECT_TRUE(Dot(1));
}

TEST_F(Radio, ReleasingOutsideAfterPressingInsideStillChooses) {
  Script s = NewScript();
  s.Down(22, 33).Move(200, 150).Up();
  Run(s);
  EXPECT_EQ(chosen, (std::array<int, 4>{0, 1, 0, 0}));
}

TEST_F(Radio, AClickBesideTheCaptionMissesIt) {
  // The hit area ends at x + 6 x 5 + 10 = 60 (pointer positions are pixel + 1).
  Script s = NewScript();
  s.Click(60, 45).Click(40, 64);
  Run(s);
  EXPECT_EQ(chosen, (std::array<int, 4>{0, 0, 0, 1}));
}

TEST_F(Radio, ASetWithNoChoiceYetTakesTheFirstChosen) {
  chosen = {0, 0, 0, 0};
  Script s = NewScript();
  s.Click(40, 45);
  Run(s);
  EXPECT_EQ(chosen, (std::array<int, 4>{0, 0, 1, 0}));
  EXPECT_TRUE(Dot(2));
  EXPECT_EQ(Pixel(0, 0), kGround);  // nothing cleared at the empty record's (0, 0)
}

}  // namespace
