// Screen passes, focus groups, the Tab cycle across kinds, click sounds and
// a nested screen handing the toolkit state back.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/kit/kit.h"
#include "platform/state.h"
#include "support/screen_fixture.h"
#include "toolkit/buttons.h"
#include "toolkit/click_sound.h"
#include "toolkit/list_box.h"
#include "toolkit/message_window.h"
#include "toolkit/screen.h"
#include "toolkit/spinner.h"
#include "toolkit/state.h"
#include "toolkit/window.h"

namespace {

using testkit::ScreenTest;
using testkit::Script;

class Passes : public ScreenTest {};

// Groups registered while the screen is drawing keep their members when the phase turns to drawn,
// and a repeated kDrawn leaves them alone. Going back to kDrawing empties them all, so every
// drawing pass has to register its groups anew. Numbers outside 1 to 4, here 5 and 0, are ignored.
TEST_F(Passes, PhaseZeroStartsADrawingPassWithNoGroupMembers) {
  toolkit::GroupRegister(2);
  toolkit::GroupRegister(4);
  toolkit::SetScreenPhase(toolkit::ScreenPhase::kDrawn);
  EXPECT_TRUE(toolkit::ScreenDrawn());
  EXPECT_TRUE(toolkit::GroupHasMembers(2));
  toolkit::SetScreenPhase(toolkit::ScreenPhase::kDrawn);  // again: nothing changes
  EXPECT_TRUE(toolkit::ScreenDrawn());
  EXPECT_TRUE(toolkit::GroupHasMembers(4));
  toolkit::SetScreenPhase(toolkit::ScreenPhase::kDrawing);
  EXPECT_FALSE(toolkit::ScreenDrawn());
  for (int g = 0; g <= 5; ++g) EXPECT_FALSE(toolkit::GroupHasMembers(g)) << g;
  toolkit::GroupRegister(5);
  toolkit::GroupRegister(0);
  for (int g = 0; g <= 5; ++g) EXPECT_FALSE(toolkit::GroupHasMembers(g)) << g;
}

TEST_F(Passes, SetFocusGroupSetsTheActiveAndCurrentGroups) {
  struct Case {
    int group, active, current;
  };
  // The rows run in order on one shared state, so their order matters: 5 and -1 are refused and
  // expect the 4 left by the row before. Group 0 is accepted as the active group, but the current
  // group then reads 1.
  const Case cases[] = {{3, 3, 3}, {0, 0, 1}, {4, 4, 4}, {5, 4, 4}, {-1, 4, 4}, {1, 1, 1}};
  for (const Case& c : cases) {
    toolkit::SetFocusGroup(c.group);
    EXPECT_EQ(toolkit::ActiveGroup(), c.active) << c.group;
    EXPECT_EQ(toolkit::CurrentGroup(), c.current) << c.group;
  }
}

TEST_F(Passes, TabCycleFindsTheNextGroupWithMembers) {
  struct Case {
    std::vector<int> members;
    int from, want;
  };
  // From 4 with members in 1 and 4 the search wraps round to 1. A lone group finds itself again,
  // group 0 goes to the first group with members, and with no members the active group stays 2.
  const Case cases[] = {
      {{1, 4}, 1, 4},
      {{1, 4}, 4, 1},
      {{1}, 1, 1},
      {{2, 3}, 3, 2},
      {{1, 2, 3, 4}, 2, 3},
      {{3}, 0, 3},
      {{}, 2, 2},
  };
  for (const Case& c : cases) {
    // Empties the groups of the case before; without it members would pile up from row to row.
    toolkit::SetScreenPhase(toolkit::ScreenPhase::kDrawing);
    for (int g : c.members) toolkit::GroupRegister(g);
    toolkit::SetFocusGroup(c.from);
    toolkit::TabCycle();
    EXPECT_EQ(toolkit::ActiveGroup(), c.from == 0 && c.members.empty() ? 0 : c.want) << c.from;
  }
}

// A screen of every grouped kind: text buttons, a picture button, two
// spinners and a list; Tab goes round the kinds in group order.
TEST_F(Passes, TabGoesRoundTheKindsOfAScreen) {
  const platform::Image image{7, 0, 7, 0};
  // The list counts its items from 1, so index 0 holds an unused entry and 20 items need 21
  // strings.
  std::vector<std::string> items{""};
  for (int i = 1; i <= 20; ++i) items.push_back("Item " + std::to_string(i));
  int selection = 1;
  std::array<int, 2> values{1, 2};
  toolkit::SetFocusGroup(1);
  std::vector<int> seen;
  Script s = NewScript();
  for (int i = 0; i < 5; ++i) s.Tab();
  Play(s);
  RunPasses([&] {
    toolkit::TextButton(10, 10, "Uno", "");
    toolkit::TextButton(10, 30, "Dos", "");
    toolkit::PictureButton(image, 60, 10, "/", "");
    values[0] = toolkit::Spinner(100, 10, 9, 1, values[0]);
    values[1] = toolkit::Spinner(100, 30, 9, 1, values[1]);
    toolkit::ListBox({.x = 150, .y = 10, .width = 10, .rows = 4, .items = items, .count = 20}, selection);
    // Many passes run between two Tabs, so a group is noted only when it differs from the last one
    // noted. The starting group and five Tabs give six entries, the fourth Tab wrapping from 4 to
    // 1.
    if (seen.empty() || seen.back() != toolkit::ActiveGroup()) seen.push_back(toolkit::ActiveGroup());
    return false;
  });
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 1, 2}));
}

TEST_F(Passes, AKeyActedOnByOneWidgetIsNotSeenByTheNext) {
  // Two lists would both step on one down key; the first flushes it.
  std::vector<std::string> items{""};
  for (int i = 1; i <= 20; ++i) items.push_back("Item " + std::to_string(i));
  int a = 1;
  int buttons = 0;
  toolkit::SetFocusGroup(4);
  Script s = NewScript();
  s.Char('+');
  Play(s);
  RunPasses([&] {
    // The order of the calls is the point: the list comes first, takes '+' and steps from 1 to 2.
    // The button is given the same '+' but finds no key left, so its results add up to 0.
    toolkit::ListBox({.x = 150, .y = 10, .width = 10, .rows = 4, .items = items, .count = 20}, a);
    buttons += toolkit::PictureButton(platform::Image{3, 0, 3, 0}, 10, 10, "+", "");
    return false;
  });
  EXPECT_EQ(a, 2);
  EXPECT_EQ(buttons, 0);
}

TEST_F(Passes, ClickSoundsAreSilentSpeakerTonesOrAVoiceFile) {
  struct Case {
    std::string sound;
    std::vector<std::string> log;
  };
  const Case cases[] = {
      {"", {}},
      {"PC", {"tone 501 0.05", "tone 601 0.05", "tone 701 0.05", "tone 801 0.05", "tone 901 0.05"}},
      {"SALIDA.VOC", {"load 2 SALIDA.VOC", "start 2"}},
  };
  for (const Case& c : cases) {
    toolkit::PlayClickSound(c.sound, toolkit::ButtonTones());
    // Each call hands over only what was logged since the last one, so a case sees its own sounds
    // alone.
    auto log = testkit::TakeSoundLog();
    for (auto& l : log)
      if (l.rfind("load", 0) == 0) l = l.substr(0, l.rfind(' '));  // without the status
    EXPECT_EQ(log, c.log) << c.sound;
  }
  EXPECT_EQ(toolkit::TitleBarTones().size(), 20u);
  EXPECT_EQ(toolkit::TitleBarTones().back(), 2401);
  EXPECT_EQ(toolkit::RadioTones().front(), 1500);
}

TEST_F(Passes, AGuardGivesTheOuterScreenItsStateBackAfterANestedOne) {
  // These outlive the nested block because the same window is passed on with them when the outer
  // screen resumes.
  platform::Image background, block;
  toolkit::SetFocusGroup(1);
  int outerOk = 0;
  auto outer = [&] {
    toolkit::WindowFrame(40, 40, 200, 150, "Fuera", background, block);
    outerOk += toolkit::TextButton(20, 30, "Uno", "");
    toolkit::TextButton(20, 50, "Dos", "");
  };
  Script s = NewScript();
  s.Extended(platform::scan::Down);
  Play(s);
  RunPasses([&] {
    outer();
    return false;
  });
  // The rest of the test needs the focus on the second button; on the first, a restored focus
  // would look the same as a freshly set one.
  ASSERT_EQ(toolkit::state().text.focus, 2);

  {
    // Declared first in the block, so it is destroyed last, after the inner images, and the outer
    // state returns at the closing brace.
    const toolkit::ScreenGuard guard;
    platform::Image innerBackground, innerBlock;
    // RunPasses never starts a drawing pass itself, and the outer screen left the phase at drawn,
    // so the nested screen must ask for its own.
    toolkit::SetScreenPhase(toolkit::ScreenPhase::kDrawing);
    toolkit::SetFocusGroup(1);
    Script n = NewScript();
    n.Esc();
    Play(n);
    RunPasses([&] {
      // Esc makes the frame return 1, which ends the passes at once, before the button and the
      // clipping of that pass are reached.
      if (toolkit::WindowFrame(100, 20, 300, 100, "Dentro", innerBackground, innerBlock) == 1) return true;
      toolkit::TextButton(10, 20, "Cerrar", "");
      toolkit::ClipToWindowSide(5);
      return false;
    });
    // Checked while the guard still lives: the closed inner window has left an empty rectangle and
    // a narrowed clip, so the checks after the block show a real restoration.
    EXPECT_EQ(toolkit::WindowRect().x2, 0);
    EXPECT_EQ(platform::state().clipX2, 300);
  }

  // The outer screen goes on where it was: window, focus and ring owner,
  // and the whole screen to draw on.
  EXPECT_EQ(toolkit::WindowRect().x1, 40);
  EXPECT_EQ(platform::state().clipX2, platform::kWidth - 1);
  // No phase or focus is set before this run. Enter reaches "Dos" only if the guard brought back
  // focus 2, and it must count exactly once.
  Script e = NewScript();
  e.Enter();
  int dos = 0;
  Play(e);
  RunPasses([&] {
    toolkit::WindowFrame(40, 40, 200, 150, "Fuera", background, block);
    toolkit::TextButton(20, 30, "Uno", "");
    dos += toolkit::TextButton(20, 50, "Dos", "");
    return false;
  });
  EXPECT_EQ(dos, 1);
  EXPECT_EQ(outerOk, 0);
}

}  // namespace
