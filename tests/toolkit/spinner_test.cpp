// Number spinners as a user meets them: arrow boxes held down, the keys of
// the focused spinner, the focus moving between spinners and away with Tab.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/kit/kit.h"
#include "support/screen_fixture.h"
#include "toolkit/buttons.h"
#include "toolkit/screen.h"
#include "toolkit/spinner.h"
#include "toolkit/state.h"

namespace {

using testkit::Frame;
using testkit::ScreenTest;
using testkit::Script;

// Spinners at (20, 20 + 20 i); with maximum 9 the field is one digit: the
// boxes at x 29..37 (R = 37), the number box at (22, y + 2).
class Spinners : public ScreenTest {
 protected:
  void Pass() {
    for (size_t i = 0; i < values.size(); ++i)
      values[i] = toolkit::Spinner(20, 20 + 20 * static_cast<int>(i), maximum, step, values[i], reach);
    if (button) toolkit::TextButton(100, 20, "Ok", "");
  }
  void Run(Script& s) {
    Play(s);
    RunPasses([&] {
      Pass();
      return false;
    });
  }
  void Fresh() {
    TearDown();
    SetUp();
  }
  int Right() const { return 6 * static_cast<int>(std::to_string(maximum).size()) + 20 + 16; }
  // Which spinner shows its number lit (0 none, -1 several).
  int LitOn() const {
    int on = 0;
    for (size_t i = 0; i < values.size(); ++i)
      if (Pixel(23, 23 + 20 * static_cast<int>(i)) == 152) on = on == 0 ? static_cast<int>(i) + 1 : -1;
    return on;
  }

  std::vector<int> values{0};
  int maximum = 9, step = 1;
  bool button = false;
  toolkit::TouchReach reach = toolkit::TouchReach::kRight;
};

TEST_F(Spinners, ArrowBoxesStepWithinZeroToTheMaximum) {
  struct Case {
    int maximum, step, start;
    bool lower;  // hold the lower box (down the value), else the upper
    int retraces;
    int want;
  };
  const Case cases[] = {
      {9, 1, 0, true, 10, 0},   // the lower box does nothing at 0
      {9, 1, 0, false, 60, 9},  // the upper counts up to 9 and stops
      {9, 1, 9, true, 60, 0},
      {9, 2, 0, false, 60, 9},  // 8 + 2 stops at the maximum
      {100, 30, 100, true, 60, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.maximum << " " << c.step << " " << c.start);
    Fresh();
    maximum = c.maximum;
    step = c.step;
    values = {c.start};
    const int R = Right();
    Script s = NewScript();
    s.Down(R - 4, c.lower ? 20 + 10 : 20 + 3).Wait(c.retraces).Up();
    Run(s);
    EXPECT_EQ(values[0], c.want);
    EXPECT_EQ(Pixel(R - 8, 20), 15);  // both boxes raised again
    EXPECT_EQ(Pixel(R - 8, 27), 15);
  }
}

TEST_F(Spinners, AFingerReachesTheArrowsBesideAndAroundThem) {
  struct Case {
    int dx, y;  // from the boxes' right edge; the spinner spans rows 20..33
    bool touch;
    int want;  // from 5
  };
  const Case cases[] = {
      {8, 23, true, 6},
      {-4, 17, true, 6},
      {8, 31, true, 4},
      {-4, 34, true, 4},
      {8, 23, false, 5},
      {-4, 17, false, 5},
      {-4, 23, false, 6},
      {-4, 31, false, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dx << " " << c.y << (c.touch ? " tap" : " click"));
    Fresh();
    values = {5};
    Script s = NewScript();
    c.touch ? s.Tap(Right() + c.dx, c.y) : s.Click(Right() + c.dx, c.y);
    Run(s);
    EXPECT_EQ(values[0], c.want);
  }
}

// A finger's areas are 21 columns by 18 rows each (24 CSS pixels square
// and more on a phone held upright), reaching right of the arrows or left
// of them, and end there: a tap just past an edge changes nothing.
TEST_F(Spinners, AFingersAreasEndAtTheirEdges) {
  using toolkit::TouchReach;
  struct Case {
    TouchReach reach;
    int dx, y;  // from the boxes' right edge; the spinner spans rows 20..33
    int want;   // from 5
  };
  const Case cases[] = {
      {TouchReach::kRight, 12, 9, 6},   // the upper area's far corner
      {TouchReach::kRight, -8, 26, 6},  // its near corner, on the box
      {TouchReach::kRight, 13, 9, 5},
      {TouchReach::kRight, -9, 20, 5},  // the number frame
      {TouchReach::kRight, 0, 8, 5},
      {TouchReach::kRight, 12, 44, 4},  // the lower area's far corner
      {TouchReach::kRight, -8, 27, 4},
      {TouchReach::kRight, 0, 45, 5},
      {TouchReach::kLeft, -20, 9, 6},  // over the number, to the left
      {TouchReach::kLeft, -20, 44, 4},
      {TouchReach::kLeft, 0, 9, 6},
      {TouchReach::kLeft, -21, 23, 5},
      {TouchReach::kLeft, 1, 23, 5},  // right of the arrows: nothing
      {TouchReach::kLeft, 1, 31, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.reach == TouchReach::kLeft ? "left " : "right ") << c.dx << " " << c.y);
    Fresh();
    values = {5};
    reach = c.reach;
    Script s = NewScript();
    // The pointer counts from 1, as the widgets' areas do: the pixel under
    // it is one up and to the left.
    s.Tap(Right() + c.dx - 1, c.y - 1);
    Run(s);
    EXPECT_EQ(values[0], c.want);
  }
}

TEST_F(Spinners, HoldingTheUpperBoxStepsOnceEveryTwoRetraces) {
  maximum = 1000;
  step = 10;
  const int R = Right();
  EXPECT_EQ(R, 60);  // four digits
  Frame held{};
  Script s = NewScript();
  s.Down(R - 4, 23).Wait(90).Shot(held).Wait(200).Up();
  Run(s);
  EXPECT_EQ(values[0], 1000);
  const auto at = [&](int x, int y) { return held[static_cast<size_t>(y * platform::kWidth + x)]; };
  EXPECT_EQ(at(R - 8, 20), 8);      // the upper box held
  EXPECT_EQ(at(23, 23), 152);       // the number drawn lit while it changes
  EXPECT_EQ(Pixel(R - 9, 20), 24);  // the number frame's top-right corner
  // 100 retraces held: 50 steps of 10.
  values = {0};
  Script h = NewScript();
  h.Down(R - 4, 23).Wait(90).Up();
  Run(h);
  EXPECT_GE(values[0], 480);
  EXPECT_LE(values[0], 520);
}

TEST_F(Spinners, KeysOfTheFocusedSpinner) {
  struct Case {
    std::vector<uint8_t> scans;  // 0 stands for the next character
    const char* chars;
    int start, want;
  };
  const uint8_t L = platform::scan::Left, Rt = platform::scan::Right;
  const Case cases[] = {
      {{Rt, Rt, Rt}, "", 0, 3},
      {{L}, "", 5, 4},
      {{L, L}, "", 1, 0},
      {{Rt}, "", 9, 9},
      {{0, 0}, "++", 7, 9},
      {{0, 0, 0}, "+--", 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    Fresh();
    values = {c.start};
    toolkit::SetFocusGroup(3);
    Script s = NewScript();
    const char* ch = c.chars;
    for (uint8_t k : c.scans) {
      if (k == 0)
        s.Char(*ch++);
      else
        s.Extended(k);
    }
    Run(s);
    EXPECT_EQ(values[0], c.want);
    EXPECT_EQ(LitOn(), 1);
  }
}

TEST_F(Spinners, UpAndDownMoveTheFocusBetweenSpinnersAndWrap) {
  const uint8_t up = platform::scan::Up, down = platform::scan::Down;
  struct Case {
    std::vector<uint8_t> keys;
    int lit;
  };
  const Case cases[] = {{{}, 1}, {{down}, 2}, {{down, down}, 3}, {{down, down, down}, 1}, {{up}, 3}, {{up, up}, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys.size());
    Fresh();
    values = {1, 2, 3};
    toolkit::SetFocusGroup(3);
    Script s = NewScript();
    for (uint8_t k : c.keys) s.Extended(k);
    Run(s);
    EXPECT_EQ(LitOn(), c.lit);
    EXPECT_EQ(toolkit::state().spinner.focus, c.lit);
  }
  // The keys of the value act on the lit one only.
  Script k = NewScript();
  k.Extended(platform::scan::Right);
  Run(k);
  EXPECT_EQ(values, (std::vector<int>{1, 3, 3}));
  ExpectGolden("spinners_focused");
}

TEST_F(Spinners, TabGreysTheNumberAndGivesTheKeyboardToTheNextGroup) {
  values = {1, 2};
  button = true;
  toolkit::SetFocusGroup(3);
  Script s = NewScript();
  s.Extended(platform::scan::Down).Tab();
  Run(s);
  EXPECT_EQ(toolkit::ActiveGroup(), 1);
  EXPECT_EQ(LitOn(), 0);
  EXPECT_EQ(Pixel(102, 22), 10);  // the text button took the ring
  Script back = NewScript();
  back.Tab();
  Run(back);
  EXPECT_EQ(toolkit::ActiveGroup(), 3);
  EXPECT_EQ(LitOn(), 2);
}

TEST_F(Spinners, TheMouseWorksWhicheverGroupHasTheKeyboard) {
  values = {4, 4};
  toolkit::SetFocusGroup(1);
  Script s = NewScript();
  s.Down(Right() - 4, 40 + 10).Wait(3).Up();
  Run(s);
  EXPECT_LT(values[1], 4);
  EXPECT_EQ(values[0], 4);
  EXPECT_EQ(LitOn(), 0) << "the keyboard is with the buttons: no spinner stays lit";
}

}  // namespace
