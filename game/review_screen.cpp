#include "game/review_screen.h"

#include <algorithm>

#include "data/categories.h"
#include "data/state.h"
#include "game/colours.h"
#include "game/report_file.h"
#include "game/state.h"
#include "game/turn_screen.h"
#include "platform/kit/kit.h"
#include "platform/platform.h"
#include "platform/texts.h"
#include "quiz/practice_window.h"
#include "toolkit/arrow_boxes.h"
#include "toolkit/buttons.h"
#include "toolkit/frames.h"
#include "toolkit/input.h"
#include "toolkit/keys.h"
#include "toolkit/message_window.h"
#include "toolkit/screen.h"
#include "toolkit/scroll_bar.h"
#include "toolkit/wait_for_key.h"
#include "toolkit/window.h"

namespace game {
namespace {

using platform::Text;
using platform::TextId;

// The table: a sunken frame of entries two lines high, a scroll bar at its
// right.
constexpr int kLeft = 2, kTop = 36, kRight = 307, kBottom = 172;
constexpr int kEntryHeight = 19;
constexpr int kRows = (kBottom - kTop - 2) / kEntryHeight;  // 7
constexpr int kBarLeft = 309, kBarRight = 319;
// The answers under the mark and the heading, 25 characters each (the
// longest answer the database holds).
constexpr int kAnswerColumns = 25;
constexpr int kHeadingX = 15, kYoursX = 4, kRightX = 156;
// Tick green and cross red on the rows' ground, the country line blue.
constexpr int kGround = colour::kListGround;
constexpr int kTick = colour::kMarked;
constexpr int kCross = colour::kRed;
constexpr int kHeading = colour::kBlue;

std::string CategoryName(int category) {
  const data::Category* k = data::FindCategory(category);
  return k == nullptr ? std::string() : toolkit::ReadCaption(Text(k->label)).text;
}

// A text cut to width characters, its last one a "." when cut.
std::string Cut(const std::string& text, int width) {
  if (static_cast<int>(text.size()) <= width) return text;
  return text.substr(0, static_cast<size_t>(width - 1)) + ".";
}

void DrawTick(int x, int y) {
  for (int d = 0; d <= 1; ++d) {
    platform::DrawLine(kTick, x, y + 4 + d, x + 2, y + 6 + d);
    platform::DrawLine(kTick, x + 2, y + 6 + d, x + 8, y + d);
  }
}

void DrawCross(int x, int y) {
  for (int d = 0; d <= 1; ++d) {
    platform::DrawLine(kCross, x + d, y, x + 6 + d, y + 7);
    platform::DrawLine(kCross, x + 6 + d, y, x + d, y + 7);
  }
}

struct Review {
  int p = 0;
  std::vector<ReviewEntry> entries;
  int top = 0;         // the first entry shown, 0-based
  int ringShown = -1;  // the focus ring as drawn: 1 on, 0 off, -1 not yet
  int Count() const { return static_cast<int>(entries.size()); }
  int MostTop() const { return std::max(0, Count() - kRows); }
};

void DrawEntries(const Review& r) {
  toolkit::MouseHide();
  platform::DrawFilledBox(kGround, kLeft + 2, kTop + 2, kRight - 2, kBottom - 2);
  for (int row = 0; row < kRows; ++row) {
    const int i = r.top + row;
    if (i >= r.Count()) break;
    const ReviewEntry& e = r.entries[static_cast<size_t>(i)];
    const int y = kTop + 2 + row * kEntryHeight;
    if (e.tick)
      DrawTick(kLeft + 2, y + 1);
    else
      DrawCross(kLeft + 3, y + 1);
    platform::DrawText(kHeading, kGround, Cut(e.heading, (kRight - 2 - kHeadingX) / 6), kHeadingX, y + 1);
    platform::DrawText(colour::kBlack, kGround, Cut(e.yours, kAnswerColumns), kYoursX, y + 10);
    platform::DrawText(colour::kBlack, kGround, Cut(e.right, kAnswerColumns), kRightX, y + 10);
    if (row + 1 < kRows && i + 1 < r.Count())
      platform::DrawLine(colour::kGrey, kLeft + 3, y + kEntryHeight - 1, kRight - 3, y + kEntryHeight - 1);
  }
  toolkit::MouseShow();
}

// The scroll bar: an arrow box at each end, the track and a thumb sized by
// the share of the list in view.
constexpr toolkit::ScrollBar kBar{kBarLeft, kTop, kBarRight, kBottom};

void DrawBar(const Review& r) { toolkit::DrawScrollBar(kBar, kRows, r.Count(), r.top); }

void DrawScreen(const Review& r) {
  const Participant& who = state().participants[r.p];
  toolkit::MouseHide();
  platform::FillScreen(colour::kGrey);
  platform::DrawFilledBox(colour::kBlue, 0, 0, 319, 11);
  const std::string title = Text(TextId::kReviewTitle, {NameInBox(who.name)});
  platform::DrawText(colour::kWhite, colour::kBlue, title, 160 - 3 * static_cast<int>(title.size()), 2);
  const std::string score = ReviewScore(who.log);
  platform::DrawText(colour::kBlack, colour::kGrey, score, 160 - 3 * static_cast<int>(score.size()), 15);
  platform::DrawText(colour::kBlack, colour::kGrey, Text(TextId::kReviewYours), kYoursX, 26);
  platform::DrawText(colour::kBlack, colour::kGrey, Text(TextId::kReviewRight), kRightX, 26);
  toolkit::Bevel(kLeft, kTop, kRight, kBottom, toolkit::Edge::kSunken);
  DrawEntries(r);
  DrawBar(r);
}

bool Scroll(Review& r, int top) {
  top = std::clamp(top, 0, r.MostTop());
  if (top == r.top) return false;
  r.top = top;
  DrawEntries(r);
  DrawBar(r);
  return true;
}

bool Within(int x, int y, int x1, int y1, int x2, int y2) { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }

// The table is a member of the lists' focus group: while it has the
// keyboard the arrow keys scroll it (the buttons' hot letters still work)
// and Tab gives the keyboard to the buttons. A ring round it says so.
constexpr int kTableGroup = 4;

void DrawTableRing(bool on) {
  toolkit::MouseHide();
  platform::DrawBox(on ? colour::kFocusRing : colour::kGrey, kLeft - 1, kTop - 1, kRight + 1, kBottom + 1);
  toolkit::MouseShow();
}

// The keys and the pointer of the table; keys it uses are taken. Returns
// true for Enter, which continues as the CONTINUAR button does.
bool TablePass(Review& r) {
  if (!toolkit::ScreenDrawn()) {
    toolkit::GroupRegister(kTableGroup);
    r.ringShown = -1;
  }
  const bool focused = toolkit::ActiveGroup() == kTableGroup;
  if (static_cast<int>(focused) != r.ringShown) {
    DrawTableRing(focused);
    r.ringShown = focused;
  }
  const std::string key = focused ? toolkit::KeyPeek() : toolkit::kNoKey;
  if (key == toolkit::kKeyTab) {
    toolkit::KeyFlush();
    toolkit::TabCycle();
    return false;
  }
  if (key == toolkit::kKeyEnter) {
    toolkit::KeyFlush();
    return true;
  }
  int to = r.top;
  if (key == toolkit::kKeyUp)
    to = r.top - 1;
  else if (key == toolkit::kKeyDown)
    to = r.top + 1;
  else if (key == toolkit::kKeyPgUp)
    to = r.top - kRows;
  else if (key == toolkit::kKeyPgDn)
    to = r.top + kRows;
  else if (key == toolkit::kKeyHome)
    to = 0;
  else if (key == toolkit::kKeyEnd)
    to = r.MostTop();
  if (to != r.top || key == toolkit::kKeyUp || key == toolkit::kKeyDown || key == toolkit::kKeyPgUp ||
      key == toolkit::kKeyPgDn || key == toolkit::kKeyHome || key == toolkit::kKeyEnd) {
    toolkit::KeyFlush();
    Scroll(r, to);
    return false;
  }
  const int wheel = toolkit::MouseWheel();
  if (wheel != 0) Scroll(r, r.top - wheel);
  int mx = 0, my = 0, left = 0, right = 0;
  toolkit::MouseRead(mx, my, left, right);
  if (left != 1) return false;
  const int x = mx - 1, y = my - 1;
  const auto inUp = [](int px, int py) { return Within(px - 1, py - 1, kBarLeft, kTop, kBarRight, kTop + 10); };
  const auto inDown = [](int px, int py) { return Within(px - 1, py - 1, kBarLeft, kBottom - 10, kBarRight, kBottom); };
  if (inUp(mx, my) || inDown(mx, my)) {
    toolkit::HoldArrowBoxes({.inUp = inUp, .inDown = inDown, .drawUp = [](toolkit::Edge e) { toolkit::DrawScrollArrow(kBar, true, e); }, .drawDown = [](toolkit::Edge e) { toolkit::DrawScrollArrow(kBar, false, e); }},
                            [&](bool up, bool down) {
                              if (up) Scroll(r, r.top - 1);
                              if (down) Scroll(r, r.top + 1);
                            });
    DrawBar(r);
    return false;
  }
  if (Within(x, y, kBarLeft, kBar.TrackTop(), kBarRight, kBar.TrackBottom())) {
    // The track pages towards the press, once per press.
    int y1 = 0, y2 = 0;
    toolkit::ScrollThumb(kBar, kRows, r.Count(), r.top, y1, y2);
    if (y < y1) Scroll(r, r.top - kRows);
    if (y > y2) Scroll(r, r.top + kRows);
    while (left == 1) {
      platform::WaitRetrace(1);
      toolkit::MouseRead(mx, my, left, right);
    }
    return false;
  }
  // A finger or the pointer dragged on the entries moves them with it, an
  // entry for each entry's height.
  int px = 0, py = 0;
  toolkit::MousePressPoint(px, py);
  if (Within(px - 1, py - 1, kLeft, kTop, kRight, kBottom)) {
    const int from = r.top;
    while (left == 1) {
      Scroll(r, from + (py - my) / kEntryHeight);
      platform::WaitRetrace(1);
      toolkit::MouseRead(mx, my, left, right);
    }
  }
  return false;
}

}  // namespace

ReviewEntry ReviewLine(const quiz::AskedQuestion& q) {
  ReviewEntry e;
  const auto& names = data::state().countryNames;
  const std::string country = q.country >= 1 && q.country <= kCountries ? names[static_cast<size_t>(q.country)] : "";
  e.heading = toolkit::Trim(country) + " - " + CategoryName(q.category);
  e.yours = q.outcome == quiz::Outcome::kJoker ? Text(TextId::kReviewJoker) : toolkit::Trim(q.ChosenAnswer());
  e.right = toolkit::Trim(q.RightAnswer());
  e.tick = q.outcome == quiz::Outcome::kRight;
  return e;
}

std::string ReviewScore(const quiz::JourneyLog& log) {
  if (log.empty()) return Text(TextId::kReviewNothing);
  return Text(TextId::kReviewScore, {std::to_string(quiz::RightCount(log)), std::to_string(log.size())});
}

void ShowReview(int p) {
  const toolkit::ScreenGuard outer;
  data::State& d = data::state();
  State& g = state();
  Review r;
  r.p = std::clamp(p, 1, kMaxParticipants);
  const quiz::JourneyLog& log = g.participants[r.p].log;
  for (const quiz::AskedQuestion& q : log) r.entries.push_back(ReviewLine(q));
  const std::vector<quiz::AskedQuestion> missed = quiz::MissedQuestions(log);
  toolkit::ClearWindowRect();
  toolkit::MouseHide();
  platform::PaletteFadeBetween(d.panelPalette, d.blackPalette, 0, 255, 40);
  bool dark = true;
  for (;;) {
    DrawScreen(r);
    toolkit::KeyFlush();
    toolkit::BeginDrawingPass();
    toolkit::SetFocusGroup(kTableGroup);
    bool practise = false;
    for (;;) {
      // The table takes the up and down keys before the buttons would move
      // their focus ring with them.
      const bool enter = TablePass(r);
      if (toolkit::TextButton(218, 180, toolkit::CentreCaption(Text(TextId::kButtonContinue), 15), d.sound.buttonSound) ||
          enter || toolkit::KeyPeek() == toolkit::kKeyEsc) {
        toolkit::KeyFlush();
        toolkit::MouseHide();
        return;
      }
      if (!missed.empty() &&
          toolkit::TextButton(6, 180, toolkit::CentreCaption(Text(TextId::kReviewPractice), 15), d.sound.buttonSound)) {
        practise = true;
        break;
      }
      if (toolkit::TextButton(112, 180, toolkit::CentreCaption(Text(TextId::kReviewSave), 15), d.sound.buttonSound))
        SaveReport(r.p);
      if (!toolkit::ScreenDrawn()) {
        toolkit::EndDrawingPass();
        toolkit::MouseShow();
        if (dark) platform::PaletteFadeIn(d.panelPalette, 0, 255, 10);
        dark = false;
      }
    }
    if (practise) quiz::RunPracticeWindow(quiz::Reshuffled(missed), g.questionBackground, g.questionWindow);
  }
}

}  // namespace game
