#include "toolkit/spinner.h"

#include <algorithm>
#include <string>

#include "platform/kit/kit.h"
#include "platform/platform.h"
#include "toolkit/arrow_boxes.h"
#include "toolkit/colours.h"
#include "toolkit/focus.h"
#include "toolkit/frames.h"
#include "toolkit/keys.h"
#include "toolkit/screen.h"

namespace toolkit {
namespace {

constexpr int kGroup = 3;

struct Box {
  int x, y;
  int digits;  // of the number field
  int right;   // the arrow boxes' right edge
  int bottom;
  TouchReach reach;
};

void DrawUpArrow(const Box& b) {
  platform::DrawPoint(colour::kBlack, b.right - 4, b.y + 2);
  platform::DrawLine(colour::kBlack, b.right - 5, b.y + 3, b.right - 3, b.y + 3);
  platform::DrawLine(colour::kBlack, b.right - 6, b.y + 4, b.right - 2, b.y + 4);
}

void DrawDownArrow(const Box& b) {
  platform::DrawLine(colour::kBlack, b.right - 6, b.y + 9, b.right - 2, b.y + 9);
  platform::DrawLine(colour::kBlack, b.right - 5, b.y + 10, b.right - 3, b.y + 10);
  platform::DrawPoint(colour::kBlack, b.right - 4, b.y + 11);
}

void UpBox(const Box& b, Edge style) { Bevel(b.right - 8, b.y, b.right, b.y + 6, style); }
// Starts one row below the upper box, which ends at y + 6, so a press can hit only one of the two.
void DownBox(const Box& b, Edge style) { Bevel(b.right - 8, b.y + 7, b.right, b.bottom, style); }

// A finger's arrow areas reach further: 21 columns from the arrows' column
// to the right (or ending at it, to the left), and 18 rows each, the upper
// box's reaching above the spinner and the lower one's below it. The
// picture is 4:3, so a row is 1.2 columns high: 21 x 18 pixels are 25.6 x
// 26.3 CSS pixels when the picture is 390 wide.
constexpr int kTouchColumns = 21, kTouchRows = 18;

bool InTouchColumns(const Box& b, int mx) {
  if (b.reach == TouchReach::kLeft) return mx >= b.right - kTouchColumns + 1 && mx <= b.right;
  return mx >= b.right - 8 && mx <= b.right - 8 + kTouchColumns - 1;
}
bool InUp(const Box& b, int mx, int my) {
  if (platform::TouchPointer()) return InTouchColumns(b, mx) && my >= b.y + 7 - kTouchRows && my <= b.y + 6;
  return mx >= b.right - 8 && mx <= b.right && my >= b.y && my <= b.y + 6;
}
bool InDown(const Box& b, int mx, int my) {
  if (platform::TouchPointer()) return InTouchColumns(b, mx) && my >= b.y + 7 && my <= b.y + 6 + kTouchRows;
  return mx >= b.right - 8 && mx <= b.right && my >= b.y + 7 && my <= b.bottom;
}

// A step never leaves 0..maximum, so the number always fits its field.
int Decrease(int value, int step) { return value > 0 ? std::max(0, value - step) : value; }
// The last step is cut short at the limit: 95 with step 10 and maximum 100 gives 100. A value
// already at or above maximum comes back unchanged.
int Increase(int value, int step, int maximum) { return value < maximum ? std::min(maximum, value + step) : value; }

}  // namespace

int Spinner(int x, int y, int maximum, int step, int value, TouchReach reach) {
  SpinnerKind& k = state().spinner;
  const int n = static_cast<int>(std::to_string(maximum).size());
  const Box b{x, y, n, 6 * n + x + 16, y + 13, reach};
  const bool drawing = !ScreenDrawn();
  const int index = MemberIndex(k, x, y, drawing);
  int mx = 0, my = 0, left = 0, right = 0;
  MouseRead(mx, my, left, right);
  PendingKey key;
  key.Read();

  Look look = Look::kIdle;
  if (drawing && index == 1) {
    ResetKind(k);
    k.lit = {x + 2, y + 2, n, value};
  }
  if (drawing) {
    look = Look::kRedraw;
    CountMember(k, kGroup);
  }

  if (ActiveGroup() == kGroup) {
    if (index == k.focus) {
      // Right and "+" raise, Left and "-" lower.
      if ((key.Is(kKeyLeft) || key.Is("-")) && value > 0) {
        value = Decrease(value, step);
        key.Flush();
        k.moved = true;
      } else if ((key.Is(kKeyRight) || key.Is("+")) && value < maximum) {
        value = Increase(value, step, maximum);
        key.Flush();
        k.moved = true;
      }
    }
    if (key.Is(kKeyUp) && k.focus >= 1) {
      --k.focus;
      k.moved = true;
      key.Flush();
    } else if (key.Is(kKeyDown) && k.count >= k.focus) {
      ++k.focus;
      k.moved = true;
      key.Flush();
    }
    WrapFocus(k);
    if (TabLatch(k, key, index) == Latch::Tabbed) look = Look::kRedraw;
  }

  if (MarkFocus(k, index, drawing)) look = Look::kFocusArrived;

  // Only a press on an arrow box holds the screen; a press elsewhere goes on
  // to the widgets after the spinner.
  if (look == Look::kIdle && left == 1 && (InUp(b, mx, my) || InDown(b, mx, my))) {
    const ArrowBoxes boxes{[&](int px, int py) { return InUp(b, px, py); },
                           [&](int px, int py) { return InDown(b, px, py); }, [&](Edge style) { UpBox(b, style); },
                           [&](Edge style) { DownBox(b, style); }};
    HoldArrowBoxes(boxes, [&](bool up, bool down) {
      const int before = value;
      // The upper arrow box raises the value, the lower one lowers it.
      if (up) value = Increase(value, step, maximum);
      if (down) value = Decrease(value, step);
      if (value != before) {
        if (up) {
          platform::DrawFilledBox(colour::kGrey, b.right - 7, y + 1, b.right - 1, y + 5);
          DrawUpArrow(b);
          UpBox(b, Edge::kSunken);
        } else {
          platform::DrawFilledBox(colour::kGrey, b.right - 7, y + 8, b.right - 1, b.bottom - 1);
          DrawDownArrow(b);
          DownBox(b, Edge::kSunken);
        }
        NumberBoxLit(x + 2, y + 2, n, value);
        if (k.lit.x == x + 2 && k.lit.y == y + 2) k.lit.value = value;
      }
    });
    // Lit while it changed; afterwards only the spinner with the keyboard's
    // focus stays lit, so one focus shows on the screen.
    if (!(ActiveGroup() == kGroup && k.lit.x == x + 2 && k.lit.y == y + 2)) {
      MouseHide();
      NumberBox(x + 2, y + 2, n, value);
      MouseShow();
    }
  }

  if (look == Look::kRedraw || look == Look::kFocusArrived) {
    Bevel(x, y, b.right - 9, b.bottom, Edge::kRaised);
    if (look == Look::kFocusArrived) {
      NumberBox(k.lit.x, k.lit.y, k.lit.digits, k.lit.value);
      k.lit = {x + 2, y + 2, n, value};
      if (ActiveGroup() == kGroup) NumberBoxLit(x + 2, y + 2, n, value);
    } else {
      NumberBox(x + 2, y + 2, n, value);
    }
    MouseHide();
    DrawUpArrow(b);
    DrawDownArrow(b);
    MouseShow();
    UpBox(b, Edge::kRaised);
    DownBox(b, Edge::kRaised);
    KeyFlush();
  }
  return value;
}

}  // namespace toolkit
