#include "options/my_list_screen.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "data/collation.h"
#include "data/country_sets.h"
#include "data/state.h"
#include "platform/kit/kit.h"
#include "platform/platform.h"
#include "platform/texts.h"
#include "toolkit/arrow_boxes.h"
#include "toolkit/buttons.h"
#include "toolkit/colours.h"
#include "toolkit/frames.h"
#include "toolkit/input.h"
#include "toolkit/keys.h"
#include "toolkit/list_box.h"
#include "toolkit/message_window.h"
#include "toolkit/screen.h"
#include "toolkit/scroll_bar.h"

namespace options {

namespace colour = toolkit::colour;

namespace {

using platform::Text;
using platform::TextId;

// The rows: a sunken frame of countries one text line high, a scroll bar
// at its right. Opened after a tap the rows are a finger's height (18
// pixels, 26 CSS pixels upright on a phone), eight of them.
constexpr int kLeft = 2, kTop = 22, kRight = 307;
constexpr int kRowHeight = 10, kTouchRowHeight = 18;
constexpr int kRows = 15, kTouchRows = 8;
constexpr int kBarLeft = 309, kBarRight = 319;
constexpr int kBoxX = kLeft + 4, kNameX = kLeft + 16;
// The rows share the lists' focus group: while they have the keyboard the
// arrows move the cursor and letters jump; Tab gives it to the buttons.
constexpr int kTableGroup = 4;
// A press that moves farther than this is a drag, not a tick.
constexpr int kDragPixels = 4;

struct Page {
  std::vector<int> countries;  // country numbers in Spanish alphabetical order
  std::array<bool, data::kCountries + 1> ticked{};
  int top = 0;     // first row shown, 0-based
  int cursor = 0;  // the row the keys act on, 0-based
  int ringShown = -1;
  int rowHeight = kRowHeight;
  int rows = kRows;
  int Count() const { return static_cast<int>(countries.size()); }
  int MostTop() const { return std::max(0, Count() - rows); }
  int Bottom() const { return kTop + 3 + rows * rowHeight; }  // 175, or 169 after a tap
  int TickedCount() const { return static_cast<int>(std::count(ticked.begin(), ticked.end(), true)); }
};

Page NewPage() {
  Page p;
  const auto& names = data::state().countryNames;
  std::vector<std::string> list(1);
  std::vector<int> numbers(1);
  for (int k = 1; k <= data::kCountries; ++k) {
    if (data::ContinentOf(k) == 0) continue;  // number 87 has no facts to ask
    list.push_back(names[static_cast<size_t>(k)]);
    numbers.push_back(k);
  }
  const std::vector<int> order = data::SpanishOrder(list, static_cast<int>(list.size()) - 1);
  for (size_t r = 1; r < order.size(); ++r) p.countries.push_back(numbers[static_cast<size_t>(order[r])]);
  for (int k : data::MyList()) p.ticked[static_cast<size_t>(k)] = true;
  if (platform::TouchPointer()) {
    p.rowHeight = kTouchRowHeight;
    p.rows = kTouchRows;
  }
  return p;
}

void DrawTickBox(int x, int y, bool on, int ground) {
  platform::DrawFilledBox(ground, x - 1, y - 1, x + 9, y + 9);
  platform::DrawBox(colour::kBlack, x, y, x + 8, y + 8);
  platform::DrawFilledBox(colour::kWhite, x + 1, y + 1, x + 7, y + 7);
  if (!on) return;
  for (int dy : {0, -1}) {
    platform::DrawLine(colour::kBlack, x + 2, y + 5 + dy, x + 3, y + 6 + dy);
    platform::DrawLine(colour::kBlack, x + 3, y + 6 + dy, x + 6, y + 3 + dy);
  }
}

void DrawCount(const Page& p) {
  const int n = p.TickedCount();
  std::string text = Text(n == 1 ? TextId::kMyListCountOne : TextId::kMyListCount, {std::to_string(n)});
  text.resize(22, ' ');
  toolkit::MouseHide();
  platform::DrawText(colour::kBlack, colour::kGrey, text, 170, 6);
  toolkit::MouseShow();
}

void DrawRow(const Page& p, int row) {
  const int i = p.top + row;
  const int top = kTop + 2 + row * p.rowHeight;
  const bool cursor = i == p.cursor;
  const int ground = cursor ? colour::kBlue : colour::kListGround;
  platform::DrawFilledBox(ground, kLeft + 2, top, kRight - 2, top + p.rowHeight - 1);
  if (i >= p.Count()) return;
  const int y = top + (p.rowHeight - kRowHeight) / 2;
  const int k = p.countries[static_cast<size_t>(i)];
  DrawTickBox(kBoxX, y, p.ticked[static_cast<size_t>(k)], ground);
  platform::DrawText(cursor ? colour::kWhite : colour::kBlack, ground, data::state().countryNames[static_cast<size_t>(k)],
                     kNameX, y + 1);
}

void DrawRows(const Page& p) {
  toolkit::MouseHide();
  for (int row = 0; row < p.rows; ++row) DrawRow(p, row);
  toolkit::MouseShow();
}

toolkit::ScrollBar Bar(const Page& p) { return {kBarLeft, kTop, kBarRight, p.Bottom()}; }

void DrawBar(const Page& p) { toolkit::DrawScrollBar(Bar(p), p.rows, p.Count(), p.top); }

void DrawPage(const Page& p) {
  toolkit::MouseHide();
  platform::FillScreen(colour::kGrey);
  toolkit::LabelPanel(10, 3, 150, 16, Text(TextId::kSetMyList));
  toolkit::Bevel(kLeft, kTop, kRight, p.Bottom(), toolkit::Edge::kSunken);
  DrawCount(p);
  DrawRows(p);
  DrawBar(p);
}

// Shows row top first; the cursor stays on a row in view.
void Scroll(Page& p, int top) {
  top = std::clamp(top, 0, p.MostTop());
  if (top == p.top) return;
  p.top = top;
  p.cursor = std::clamp(p.cursor, p.top, p.top + p.rows - 1);
  DrawRows(p);
  DrawBar(p);
}

// Moves the cursor, scrolling so that it stays in view (a jump out of
// view shows it on the top row, with what follows it).
void MoveCursor(Page& p, int to, bool jump = false) {
  to = std::clamp(to, 0, std::max(0, p.Count() - 1));
  p.cursor = to;
  if (jump && (to < p.top || to >= p.top + p.rows)) p.top = std::min(to, p.MostTop());
  if (to < p.top) p.top = to;
  if (to >= p.top + p.rows) p.top = to - p.rows + 1;
  DrawRows(p);
  DrawBar(p);
}

void Tick(Page& p, int i) {
  if (i < 0 || i >= p.Count()) return;
  bool& t = p.ticked[static_cast<size_t>(p.countries[static_cast<size_t>(i)])];
  t = !t;
  DrawRows(p);
  DrawCount(p);
}

void TickAll(Page& p, bool on) {
  for (int k : p.countries) p.ticked[static_cast<size_t>(k)] = on;
  DrawRows(p);
  DrawCount(p);
}

bool Within(int x, int y, int x1, int y1, int x2, int y2) { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }

void DrawRing(const Page& p, bool on) {
  toolkit::MouseHide();
  platform::DrawBox(on ? colour::kFocusRing : colour::kGrey, kLeft - 1, kTop - 1, kRight + 1, p.Bottom() + 1);
  toolkit::MouseShow();
}

// The first country from the cursor on (after it, round to the start)
// whose name starts with the letter.
void LetterJump(Page& p, char letter) {
  const auto& names = data::state().countryNames;
  for (int step = 1; step <= p.Count(); ++step) {
    const int i = (p.cursor + step) % p.Count();
    const std::string key = data::SpanishSortKey(names[static_cast<size_t>(p.countries[static_cast<size_t>(i)])]);
    const std::string want = data::SpanishSortKey(std::string(1, letter));
    if (!key.empty() && !want.empty() && key[0] == want[0]) {
      MoveCursor(p, i, true);
      return;
    }
  }
}

// The keys and the pointer of the rows; the keys they use are taken.
void RowsPass(Page& p) {
  if (!toolkit::ScreenDrawn()) {
    toolkit::GroupRegister(kTableGroup);
    p.ringShown = -1;
  }
  const bool focused = toolkit::ActiveGroup() == kTableGroup;
  if (static_cast<int>(focused) != p.ringShown) {
    DrawRing(p, focused);
    p.ringShown = focused;
  }
  const std::string key = focused ? toolkit::KeyPeek() : toolkit::kNoKey;
  if (key == toolkit::kKeyTab) {
    toolkit::KeyFlush();
    toolkit::TabCycle();
    return;
  }
  int to = -1;
  if (key == toolkit::kKeyUp) to = p.cursor - 1;
  if (key == toolkit::kKeyDown) to = p.cursor + 1;
  if (key == toolkit::kKeyPgUp) to = p.cursor - p.rows;
  if (key == toolkit::kKeyPgDn) to = p.cursor + p.rows;
  if (key == toolkit::kKeyHome) to = 0;
  if (key == toolkit::kKeyEnd) to = p.Count() - 1;
  if (to != -1) {
    toolkit::KeyFlush();
    MoveCursor(p, to);
    return;
  }
  if (key == " " || key == toolkit::kKeyEnter) {
    toolkit::KeyFlush();
    Tick(p, p.cursor);
    return;
  }
  if (toolkit::IsLetter(key)) {
    // While the rows have the keyboard a letter is theirs, as in a list.
    toolkit::KeyFlush();
    LetterJump(p, key[0]);
    return;
  }
  int mx = 0, my = 0, left = 0, right = 0;
  toolkit::MouseRead(mx, my, left, right);
  const int bottom = p.Bottom();
  if (Within(mx, my, kLeft, kTop, kBarRight, bottom)) {
    const int wheel = toolkit::MouseWheel();
    if (wheel != 0) Scroll(p, p.top - 3 * wheel);
  }
  if (left != 1) return;
  const auto inUp = [](int px, int py) { return Within(px, py, kBarLeft, kTop, kBarRight, kTop + 10); };
  const auto inDown = [bottom](int px, int py) { return Within(px, py, kBarLeft, bottom - 10, kBarRight, bottom); };
  if (inUp(mx, my) || inDown(mx, my)) {
    toolkit::HoldArrowBoxes({.inUp = inUp, .inDown = inDown, .drawUp = [&p](toolkit::Edge e) { toolkit::DrawScrollArrow(Bar(p), true, e); }, .drawDown = [&p](toolkit::Edge e) { toolkit::DrawScrollArrow(Bar(p), false, e); }},
                            [&](bool up, bool down) {
                              if (up) Scroll(p, p.top - 1);
                              if (down) Scroll(p, p.top + 1);
                            });
    DrawBar(p);
    return;
  }
  if (Within(mx, my, kBarLeft, Bar(p).TrackTop(), kBarRight, Bar(p).TrackBottom())) {
    // The track pages towards the press, once per press.
    int y1 = 0, y2 = 0;
    toolkit::ScrollThumb(Bar(p), p.rows, p.Count(), p.top, y1, y2);
    if (my < y1) Scroll(p, p.top - p.rows);
    if (my > y2) Scroll(p, p.top + p.rows);
    while (left == 1) {
      platform::WaitRetrace(1);
      toolkit::MouseRead(mx, my, left, right);
    }
    return;
  }
  int px = 0, py = 0;
  toolkit::MousePressPoint(px, py);
  if (!Within(px, py, kLeft + 2, kTop + 2, kRight - 2, bottom - 2)) return;
  // A press on the rows: dragged, the rows follow it a row for each row's
  // height; let go where it was, it ticks the row it pressed.
  const int from = p.top;
  const int row = (py - kTop - 2) / p.rowHeight;
  bool dragged = false;
  while (left == 1) {
    if (std::abs(my - py) > kDragPixels) dragged = true;
    if (dragged) Scroll(p, from + (py - my) / p.rowHeight);
    platform::WaitRetrace(1);
    toolkit::MouseRead(mx, my, left, right);
  }
  if (dragged || row < 0 || row >= p.rows) return;
  const int i = from + row;
  if (i >= p.Count()) return;
  if (!focused) {
    toolkit::SetFocusGroup(kTableGroup);
  }
  p.cursor = i;
  Tick(p, i);
  DrawBar(p);
}

}  // namespace

bool MyListScreen() {
  const toolkit::ScreenGuard outer;
  data::State& d = data::state();
  Page p = NewPage();
  toolkit::KeyFlush();
  DrawPage(p);
  toolkit::BeginDrawingPass();
  toolkit::SetFocusGroup(kTableGroup);
  const std::string& sound = d.sound.buttonSound;
  bool accepted = false;
  for (;;) {
    RowsPass(p);
    const bool all = toolkit::TextButton(6, 180, Text(TextId::kMyListAll), sound);
    const bool none = toolkit::TextButton(60, 180, Text(TextId::kMyListNone), sound);
    const bool cancel = toolkit::TextButton(184, 180, Text(TextId::kButtonCancel), sound) ||
                        toolkit::KeyPeek() == toolkit::kKeyEsc;
    const bool ok = toolkit::TextButton(247, 180, toolkit::CentreCaption(Text(TextId::kButtonOk), 8), sound);
    if (all) TickAll(p, true);
    if (none) TickAll(p, false);
    if (cancel) {
      toolkit::KeyFlush();
      break;
    }
    if (ok) {
      std::vector<int> list;
      for (int k : p.countries)
        if (p.ticked[static_cast<size_t>(k)]) list.push_back(k);
      data::SetMyList(list);
      accepted = true;
      break;
    }
    if (!toolkit::ScreenDrawn()) {
      toolkit::EndDrawingPass();
      toolkit::MouseShow();
    }
  }
  toolkit::MouseHide();
  return accepted;
}

}  // namespace options
