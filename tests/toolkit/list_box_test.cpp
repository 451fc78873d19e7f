// The scrolling list as a user meets it: keys, letter jumps, clicks on
// rows, arrow boxes held down, the thumb, marked items, short lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/kit/kit.h"
#include "support/screen_fixture.h"
#include "toolkit/input.h"
#include "toolkit/list_box.h"
#include "toolkit/screen.h"
#include "toolkit/state.h"

namespace {

using testkit::Frame;
using testkit::ScreenTest;
using testkit::Script;

// n items named by their number, all starting with the letter first(i).
std::vector<std::string> Items(
    int n, char (*first)(int) = [](int) { return 'A'; }) {
  std::vector<std::string> items{""};
  for (int i = 1; i <= n; ++i) items.push_back(std::string(1, first(i)) + "tem " + std::to_string(i));
  return items;
}

// A list of 4 rows, 16 characters wide, titled, at (20, 30): the rows at
// y 46, 56, 66, 76 from x 23, the arrow boxes at x 122..130, the track
// from y 50 to 81.
class List : public ScreenTest {
 protected:
  static constexpr int kX = 20, kY = 43, kB = 88, kE = 130;
  static int RowY(int row) { return kY + 10 * row - 7; }

  void Pass() {
    toolkit::ListBox({.x = 20, .y = 30, .width = width, .rows = rows, .items = items, .count = count, .title = "PAISES", .marks = marks, .letterJump = jump != 0},
                     selection);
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
    selection = 1;
  }
  // The row drawn with the highlight background (0 none, -1 several).
  int Highlighted() const {
    int on = 0;
    for (int row = 1; row <= rows; ++row)
      if (Pixel(kX + 3, RowY(row)) == 152) on = on == 0 ? row : -1;
    return on;
  }
  int FirstVisible() const { return selection - toolkit::state().list.row + 1; }

  std::vector<std::string> items = Items(20);
  int count = 20;
  int width = 16, rows = 4;
  int selection = 1;
  std::vector<uint8_t> marks;
  int jump = 1;
};

// The selection's row is highlighted from the first picture on, and the
// list with the keyboard has a focus ring inside its frame.
TEST_F(List, DrawnAtItsFirstItemHighlightedWithTheFocusRing) {
  selection = 7;
  toolkit::SetFocusGroup(4);
  Script s = NewScript();
  Run(s);
  EXPECT_EQ(selection, 1);
  EXPECT_EQ(Highlighted(), 1);
  EXPECT_EQ(Pixel(kX + 3, RowY(2)), 19);
  EXPECT_EQ(Pixel(kX + 1, kY + 20), 10) << "the focus ring";
  EXPECT_EQ(Pixel(kX + 2, kY - 11), 4);   // title bar
  EXPECT_EQ(Pixel(kE - 4, kY + 7), 15);   // thumb at the top of the track
  EXPECT_EQ(Pixel(kE - 4, kB - 7), 238);  // track
  ExpectGolden("list_drawn");
}

TEST_F(List, KeysMoveTheSelectionAndScrollAtTheEdges) {
  struct Case {
    std::string keys;  // D down, U up, + - as typed, P PgDn, Q PgUp, H Home, E End
    int selection, row;
  };
  // The selection's row always shows highlighted, moved or not.
  const Case cases[] = {
      {"D", 2, 2},
      {"DDDDD", 6, 4},
      {"DDDDDU", 5, 3},
      {"DDDDDUUUU", 2, 1},
      {"U", 1, 1},
      {"++", 3, 3},
      {"++-", 2, 2},
      {"P", 5, 1},
      {"H", 1, 1},
      {"PP", 9, 1},
      {"DDDP", 8, 4},
      {"E", 20, 4},
      {"EQ", 16, 4},
      {"EH", 1, 1},
      {"DDQ", 1, 1},
      {"Q", 1, 1},
      {std::string(25, 'D'), 20, 4},
      {std::string(25, 'D') + "UUUU", 16, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Fresh();
    toolkit::SetFocusGroup(4);
    Script s = NewScript();
    for (char k : c.keys) {
      if (k == 'D') s.Extended(platform::scan::Down);
      if (k == 'U') s.Extended(platform::scan::Up);
      if (k == 'P') s.Extended(platform::scan::PgDn);
      if (k == 'H') s.Extended(platform::scan::Home);
      if (k == 'Q') s.Extended(platform::scan::PgUp);
      if (k == 'E') s.Extended(platform::scan::End);
      if (k == '+' || k == '-') s.Char(k);
    }
    Run(s);
    EXPECT_EQ(selection, c.selection);
    EXPECT_EQ(toolkit::state().list.row, c.row);
    EXPECT_EQ(Highlighted(), c.row);
  }
}

TEST_F(List, KeysDoNothingWhileTheListDoesNotHaveTheKeyboard) {
  toolkit::SetFocusGroup(1);
  Script s = NewScript();
  s.Extended(platform::scan::Down).Char('+').Char('I');
  Run(s);
  EXPECT_EQ(selection, 1);
  EXPECT_EQ(Highlighted(), 1) << "the selection still shows";
  EXPECT_EQ(Pixel(kX + 1, kY + 20), 7) << "no focus ring";
}

TEST_F(List, LetterJumpShowsTheFoundItemOnTheTopRowOrNearTheEndOnTheBottomRow) {
  struct Case {
    int firstP;
    int row;
  };
  // 60 items, 4 rows: top row while 60 - 4 > the item.
  const Case cases[] = {{2, 1}, {40, 1}, {55, 1}, {56, 4}, {57, 4}, {60, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.firstP);
    Fresh();
    static int firstP;
    firstP = c.firstP;
    items = Items(60, [](int i) { return i >= firstP ? 'P' : 'A'; });
    count = 60;
    toolkit::SetFocusGroup(4);
    Script s = NewScript();
    s.Char('p');
    Run(s);
    EXPECT_EQ(selection, c.firstP);
    EXPECT_EQ(toolkit::state().list.row, c.row);
    EXPECT_EQ(Highlighted(), c.row);
  }
}

TEST_F(List, ALetterWithoutAMatchIsConsumedAndChangesNothing) {
  toolkit::SetFocusGroup(4);
  Script s = NewScript();
  s.Extended(platform::scan::Down).Char('z');
  Run(s);
  EXPECT_EQ(selection, 2);
  EXPECT_EQ(toolkit::KeyPeek(), toolkit::kNoKey);
}

TEST_F(List, WithoutLetterJumpALetterIsLeftForOthers) {
  jump = 0;
  toolkit::SetFocusGroup(4);
  Script s = NewScript();
  s.Char('i');
  Run(s);
  EXPECT_EQ(selection, 1);
  EXPECT_EQ(toolkit::KeyPeek(), "I");
}

TEST_F(List, TheThumbRunsFromTheTopOfTheTrackToItsBottom) {
  toolkit::SetFocusGroup(4);
  Script s = NewScript();
  s.Extended(platform::scan::Down);
  Run(s);
  // Track 31 pixels, thumb N(31 / 20) -> 3; item 2 puts it N(1 / (19 / 28)) = 1 down.
  EXPECT_EQ(Pixel(kE - 4, kY + 7), 238);
  EXPECT_EQ(Pixel(kE - 4, kY + 8), 15);
  Script e = NewScript();
  for (int i = 0; i < 20; ++i) e.Extended(platform::scan::Down);
  Run(e);
  EXPECT_EQ(selection, 20);
  EXPECT_EQ(Pixel(kE - 4, kB - 7), 8);  // the thumb's bottom on the track's bottom
  EXPECT_EQ(Pixel(kE - 4, kB - 10), 15);
  EXPECT_EQ(Pixel(kE - 4, kB - 11), 238);
}

// The highlight stays on the selection while the pointer passes over the
// rows; a click moves both.
TEST_F(List, ThePointerLeavesTheHighlightOnTheSelectionAndAClickSelectsARow) {
  Script s = NewScript();
  s.Move(40, RowY(2) + 3);
  Frame hover{};
  s.Shot(hover).Click(40, RowY(3) + 3);
  Run(s);
  EXPECT_EQ(hover[static_cast<size_t>(RowY(2) * platform::kWidth + kX + 3)], 19) << "under the pointer";
  EXPECT_EQ(hover[static_cast<size_t>(RowY(1) * platform::kWidth + kX + 3)], 152) << "the selection";
  EXPECT_EQ(selection, 3);
  EXPECT_EQ(toolkit::state().list.row, 3);
  EXPECT_EQ(FirstVisible(), 1);
  EXPECT_EQ(Highlighted(), 3);
  // A click on the selected row changes nothing.
  Script again = NewScript();
  again.Click(40, RowY(3) + 3);
  Run(again);
  EXPECT_EQ(selection, 3);
}

TEST_F(List, HoldingTheDownBoxStepsEveryTwoRetracesAndPopsUpAtTheEnd) {
  Frame held{};
  Script s = NewScript();
  s.Down(kE - 4, kB - 3).Wait(10).Shot(held).Wait(40).Up();
  Play(s);
  RunPasses([&] {
    Pass();
    return false;
  });
  EXPECT_EQ(selection, 20);
  const auto at = [&](int x, int y) { return held[static_cast<size_t>(y * platform::kWidth + x)]; };
  EXPECT_EQ(at(kE - 8, kB - 6), 8);      // pressed while stepping
  EXPECT_EQ(Pixel(kE - 8, kB - 6), 15);  // up again at the end
  ExpectGolden("list_held_down", held);
}

TEST_F(List, HoldingAnArrowBoxStepsOncePerTwoRetraces) {
  items = Items(100);
  count = 100;
  Script s = NewScript();
  s.Down(kE - 4, kB - 3).Wait(40).Up();
  Run(s);
  // Held for 10 + 40 retraces: one step every 2 retraces, no first delay.
  EXPECT_GE(selection, 23);
  EXPECT_LE(selection, 27);
  Script u = NewScript();
  u.Down(kE - 4, kY + 3).Wait(10).Up();
  const int before = selection;
  Run(u);
  EXPECT_GE(before - selection, 9);
  EXPECT_LE(before - selection, 11);
}

TEST_F(List, MarkedItemsStayMarkedAndReadableWhenHighlighted) {
  marks.assign(21, 0);
  marks[2] = 1;
  marks[3] = 1;
  toolkit::SetFocusGroup(4);
  Script s = NewScript();
  s.Extended(platform::scan::Down);
  Run(s);
  // Highlighted and marked: the light mark colour, neither white nor the
  // dark green of the light rows.
  EXPECT_GT(CountColour(kX + 3, RowY(2), kX + 3 + 95, RowY(2) + 7, 18), 10);
  EXPECT_EQ(CountColour(kX + 3, RowY(2), kX + 3 + 95, RowY(2) + 7, 15), 0);
  EXPECT_EQ(CountColour(kX + 3, RowY(2), kX + 3 + 95, RowY(2) + 7, 205), 0);
  EXPECT_GT(CountColour(kX + 3, RowY(3), kX + 3 + 95, RowY(3) + 7, 205), 10);
  EXPECT_EQ(CountColour(kX + 3, RowY(1), kX + 3 + 95, RowY(1) + 7, 205), 0);
  ExpectGolden("list_marked");
}

TEST_F(List, ScrolledListGolden) {
  toolkit::SetFocusGroup(4);
  Script s = NewScript();
  for (int i = 0; i < 7; ++i) s.Extended(platform::scan::Down);
  Run(s);
  EXPECT_EQ(selection, 8);
  EXPECT_EQ(FirstVisible(), 5);
  ExpectGolden("list_scrolled");
}

TEST_F(List, AListOfNHasExactlyNEntries) {
  // Three items in four rows, in a table with room for more.
  items = Items(10);
  count = 3;
  toolkit::SetFocusGroup(4);
  Script s = NewScript();
  for (int i = 0; i < 5; ++i) s.Extended(platform::scan::Down);
  s.Click(40, RowY(4) + 3).Move(40, RowY(4) + 4);
  Run(s);
  EXPECT_EQ(selection, 3);
  EXPECT_EQ(Highlighted(), 3);
  EXPECT_TRUE(Filled(kX + 3, RowY(4), kX + 3 + 95, RowY(4) + 7, 19));  // blank, never highlighted
  // A letter jump in a short list keeps item 1 on the first row.
  Script j = NewScript();
  j.Extended(platform::scan::Up).Extended(platform::scan::Up).Char('a');
  Run(j);
  EXPECT_EQ(selection, 1);
  EXPECT_EQ(toolkit::state().list.row, 1);
}

TEST_F(List, ShortAndEmptyListsAndLongItemsAreSafe) {
  struct Case {
    int n;
    int want;  // selection after keys, a letter jump back to item 1, the down box held
  };
  for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{2, 2}}) {
    SCOPED_TRACE(c.n);
    Fresh();
    items = Items(c.n);
    count = c.n + 5;  // more than the table holds
    toolkit::SetFocusGroup(4);
    Script s = NewScript();
    s.Extended(platform::scan::Down).Extended(platform::scan::Down).Char('a');
    s.Down(kE - 4, kB - 3).Wait(10).Up().Click(40, RowY(3) + 3);
    Run(s);
    EXPECT_EQ(selection, c.want);
  }
  Fresh();
  items = {"", "Un nombre mucho mas largo que la lista", "Corto"};
  count = 2;
  Script s = NewScript();
  Run(s);
  // Nothing of the long item past the text area's 16 cells.
  EXPECT_EQ(CountColour(kX + 3 + 96, RowY(1), kE - 9, RowY(1) + 7, 0), 0);
  EXPECT_GT(CountColour(kX + 3, RowY(1), kX + 3 + 95, RowY(1) + 7, 15), 50) << "white on the highlight";
}

}  // namespace
