// The toolkit's one shared state: the window rectangle, the screen-pass flag,
// the focus groups and the bookkeeping of each widget kind. Widgets keep
// nothing of their own between calls; everything they must know about each
// other lives here.
//
// A screen shown from inside another replaces this state as it runs; the
// nested screen keeps the outer one's with a ScreenGuard
// (toolkit/message_window.h) that it takes first thing, as MessageWindow
// does:
//
//   int NestedScreen() {
//     const toolkit::ScreenGuard outer;
//     toolkit::BeginDrawingPass();
//     ...
//   }
#pragma once
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace toolkit {

// The bookkeeping every focus group kind shares: members are numbered 1, 2,
// 3 ... in the order the screen's drawing pass calls them, and known in
// later passes by their place.
struct GroupKind {
  int pass = -1;                            // the drawing pass that numbered the members
  std::vector<std::pair<int, int>> places;  // by member number - 1: its (x, y)
  int count = 0;                            // members called in the drawing pass
  int focus = 1;                            // the focused member
  int latch = 1;                            // Tab latch: 1 until the group's first call after the keyboard arrives
  bool moved = false;                       // the focus moved and must be drawn
  int owner = 1;                            // the member Enter and the space bar act on
};

// A rectangle of pixels, both corners included.
struct Rect {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool operator==(const Rect&) const = default;
};

// A focus ring's rectangle relative to the window's top-left corner, so it
// stays right after the window is dragged.
using RingRecord = Rect;

struct ButtonKind : GroupKind {
  RingRecord ring;
  int unfocus = 0;  // redraws without the ring after the keyboard left the group
  // The buttons' hot letters (of the text buttons, or the picture buttons'
  // letter keys), gathered in the drawing pass: a list leaves these letters
  // to the buttons.
  std::string hotLetters;
};

struct ListKind : GroupKind {
  int row = 1;                 // cursor row: the row of the selection (1..rows)
  int highlight = 1;           // the row drawn highlighted
  int lastX = -1, lastY = -1;  // the pointer position last seen
  int thumb = 3;               // thumb height
  double scale = 1;            // items per pixel of thumb travel
  bool letters = false;        // the focused list jumps by typed letters
  unsigned rings = 0;          // bit i - 1: list i shows the keyboard's focus ring
};

// The spinner whose number is drawn lit, so the next one to take the focus
// can grey it again.
struct LitRecord {
  int x = 0, y = 0, digits = 1, value = 0;
};

struct SpinnerKind : GroupKind {
  LitRecord lit;
};

// Where the left button went down last, in MouseRead's coordinates: a
// button fires only for a press that began on it. It belongs to the
// pointer, not to a screen, so a screen's saved state never brings an old
// one back.
struct PointerPress {
  bool down = false;  // the left button was down at the last MouseRead
  int x = -1, y = -1;
};

struct State {
  PointerPress press;
  // The one window rectangle; all zeros when no window is open.
  Rect window;
  bool drawn = false;             // false during a screen's drawing pass
  int pass = 0;                   // counts the drawing passes begun
  std::array<int, 5> registry{};  // by group 1..4: the screen has a member
  int active = 0;                 // the group that receives the keyboard, 0 none
  int current = 1;                // where the Tab key starts its search
  ButtonKind text;                // group 1
  ButtonKind picture;             // group 2
  SpinnerKind spinner;            // group 3
  ListKind list;                  // group 4
};

State& state();
void ResetState();

}  // namespace toolkit
