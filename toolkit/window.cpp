/*
 * Draws the one window and serves its title bar and close box by polling the mouse and keyboard.
 * The rectangle in state() ties the parts together: WindowFrame sets it in the drawing pass, a
 * drag rewrites it, and the close box, clipping and text lines take their place from it. The
 * background image holds the pixels under the window and must stay in step with that rectangle,
 * because closing puts it back there.
 */
#include "toolkit/window.h"

#include <algorithm>

#include "platform/kit/kit.h"
#include "platform/platform.h"
#include "toolkit/click_sound.h"
#include "toolkit/colours.h"
#include "toolkit/frames.h"
#include "toolkit/input.h"
#include "toolkit/keys.h"
#include "toolkit/screen.h"
#include "toolkit/state.h"

namespace toolkit {
namespace {

// How far left of the window's right edge a finger's close area reaches.
constexpr int kTouchCloseLeft = 22;

void DrawCloseBoxFrame(Edge style) {
  const Rect& s = state().window;
  Bevel(s.x2 - 10, s.y1 + 3, s.x2 - 3, s.y1 + 10, style);
}

}  // namespace

Rect WindowRect() { return state().window; }

void SetWindowRect(const Rect& r) { state().window = r; }

void ClearWindowRect() { SetWindowRect({}); }

// The caller keeps background between calls, since it is filled in one and put back in a later
// one. Dragging comes before the close box, so the box is tested where the window now stands.
bool WindowFrame(int x1, int y1, int x2, int y2, const std::string& title, platform::Image& background,
                 platform::Image& windowBlock, const Repaint& repaint) {
  if (!ScreenDrawn()) {
    SetWindowRect({x1, y1, x2, y2});
    MouseHide();
    platform::BlockGet(x1, y1, x2, y2, background);
    Bevel(x1, y1, x2, y2, Edge::kRaised);
    platform::DrawFilledBox(colour::kGrey, x1 + 1, y1 + 1, x2 - 1, y2 - 1);
    platform::DrawFilledBox(colour::kBlue, x1 + 2, y1 + 2, x2 - 2, y1 + 11);
    platform::DrawText(colour::kWhite, colour::kBlue, title, x1 + 3, y1 + 2);
    platform::DrawFilledBox(colour::kGrey, x2 - 9, y1 + 4, x2 - 4, y1 + 9);
    Bevel(x1 + 2, y1 + 13, x2 - 2, y2 - 2, Edge::kSunken);
    platform::DrawLine(colour::kBlack, x2 - 8, y1 + 5, x2 - 5, y1 + 8);
    platform::DrawLine(colour::kBlack, x2 - 5, y1 + 5, x2 - 8, y1 + 8);
    DrawCloseBoxFrame(Edge::kRaised);
    MouseShow();
  }
  WindowDrag(background, windowBlock, repaint);
  const bool closed = CloseBox(background);
  if (closed) ClearWindowRect();
  return closed;
}

// An empty key makes the area answer to the mouse alone. The hit comes on the press, not the
// release, and WindowDrag's loop relies on the button still being down.
bool HotArea(int x1, int y1, int x2, int y2, const std::string& key, const std::string& sound) {
  int x = 0, y = 0, left = 0, right = 0;
  MouseRead(x, y, left, right);
  const std::string pending = KeyPeek();
  const bool hit = (x >= x1 && x <= x2 && y >= y1 && y <= y2 && left == 1) || (!key.empty() && pending == key);
  if (!hit) return false;
  PlayClickSound(sound, TitleBarTones());
  KeyFlush();
  return true;
}

bool WindowDrag(platform::Image& background, platform::Image& windowBlock, const Repaint& repaint) {
  const Rect& s = state().window;
  const int X1 = s.x1, Y1 = s.y1, X2 = s.x2, Y2 = s.y2;
  // The title bar answers to no key, so the space bar reaches the buttons.
  // On a touch screen its right end belongs to the close area.
  if (!HotArea(X1 + 2, Y1 + 2, X2 - (platform::TouchPointer() ? kTouchCloseLeft + 1 : 10), Y1 + 11, "", ""))
    return false;

  MouseHide();
  platform::BlockGet(X1, Y1, X2, Y2, windowBlock);
  MouseShow();
  int mx = 0, my = 0, left = 0, right = 0;
  MouseRead(mx, my, left, right);
  const int w = X2 - X1, h = Y2 - Y1;
  // The grabbed point keeps its offset in the window: taken at mx 120 with X1 at 100, ox is 20,
  // and a pointer at 150 puts the left edge at 130.
  const int ox = mx - X1, oy = my - Y1;
  MouseSetArea(oy - 1, ox - 1, 199 - (Y2 - my), 319 - (X2 - mx));

  // The window stays on the screen whatever the pointer reports.
  auto clampX = [&](int v) { return std::max(0, std::min(v, platform::kWidth - 1 - w)); };
  auto clampY = [&](int v) { return std::max(0, std::min(v, platform::kHeight - 1 - h)); };
  int cx = X1, cy = Y1;
  bool first = true;
  while (left == 1) {
    const int nx = clampX(mx - ox), ny = clampY(my - oy);
    if (nx != cx || ny != cy) {
      MouseHide();
      // The old place is restored before the new one is saved; where the two overlap, background
      // would otherwise pick up the window's own pixels.
      platform::BlockPut(cx, cy, background);
      // Runs once, at the first real move, while the window is off the screen, so what it paints
      // there goes into the background saved next.
      if (first && repaint) repaint();
      first = false;
      platform::BlockGet(nx, ny, nx + w, ny + h, background);
      platform::BlockPut(nx, ny, windowBlock);
      MouseShow();
      SetWindowRect({nx, ny, nx + w, ny + h});
      cx = nx;
      cy = ny;
    }
    MouseRead(mx, my, left, right);
  }
  MouseSetArea(0, 0, 199, 319);
  return true;
}

bool CloseBox(platform::Image& background, bool force) {
  const Rect& s = state().window;
  const int X1 = s.x1, Y1 = s.y1, X2 = s.x2;
  bool closed = false;
  int x = 0, y = 0, left = 0, right = 0;
  MouseRead(x, y, left, right);
  if (force) left = 1;
  const std::string key = KeyPeek();
  // A finger gets an area of 27 x 21 pixels around the 8 x 8 box (at least
  // 24 CSS pixels square on a phone held sideways).
  const bool touch = platform::TouchPointer();
  auto inBox = [&] {
    if (touch) return x >= X2 - kTouchCloseLeft && x <= X2 + 4 && y >= Y1 - 8 && y <= Y1 + 12;
    return x >= X2 - 10 && x <= X2 - 3 && y >= Y1 + 3 && y <= Y1 + 10;
  };
  const bool hit = (inBox() && left == 1) || key == kKeyEsc || force;
  if (hit) {
    DrawCloseBoxFrame(Edge::kSunken);
    closed = true;
    if (!force) {
      // Letting go inside the box closes; sliding off it first cancels. Escape with the button up
      // skips this loop and closes.
      while (left == 1) {
        MouseRead(x, y, left, right);
        if (!inBox()) {
          closed = false;
          break;
        }
      }
    }
    platform::WaitRetrace(8);
    DrawCloseBoxFrame(Edge::kRaised);
    if (closed) {
      MouseHide();
      platform::BlockPut(X1, Y1, background);
      MouseShow();
      KeyFlush();
    }
  }
  // Cleared last, because DrawCloseBoxFrame above still reads the rectangle from state().
  if (closed) ClearWindowRect();
  return closed;
}

// Sides 1 to 4 lie above, right of, below and left of the window; 0 is the whole screen, 5 the
// window itself, and another number leaves the clipping as it was. A side without room gets a
// strip three pixels deep along the screen edge, so its corners do not come out reversed: y1 = 0
// gives rows 0 to 2, not 0 to -1.
void ClipToWindowSide(int side) {
  const Rect& s = state().window;
  const int r = platform::kWidth - 1, b = platform::kHeight - 1;
  switch (side) {
    case 0: platform::SetClipWindow(0, 0, r, b); break;
    case 1:
      if (s.y1 - 1 <= 0)
        platform::SetClipWindow(0, 0, r, 2);
      else
        platform::SetClipWindow(0, 0, r, s.y1 - 1);
      break;
    case 2:
      if (s.x2 + 1 >= r)
        platform::SetClipWindow(r - 2, s.y1, r, s.y2);
      else
        platform::SetClipWindow(s.x2 + 1, s.y1, r, s.y2);
      break;
    case 3:
      if (s.y2 + 1 >= b)
        platform::SetClipWindow(0, b - 2, r, b);
      else
        platform::SetClipWindow(0, s.y2 + 1, r, b);
      break;
    case 4:
      if (s.x1 - 1 <= 0)
        platform::SetClipWindow(0, s.y1, 2, s.y2);
      else
        platform::SetClipWindow(0, s.y1, s.x1 - 1, s.y2);
      break;
    case 5: platform::SetClipWindow(s.x1, s.y1, s.x2, s.y2); break;
    default: break;
  }
}

void WindowTextLine(const std::string& text, int dy) {
  const Rect& s = state().window;
  const std::string t = Trim(text);
  MouseHide();
  platform::DrawFilledBox(colour::kGrey, s.x1 + 3, s.y1 + dy + 15, s.x2 - 3, s.y1 + dy + 24);
  // Characters are 6 pixels wide, so half the text is 3 for each: in a window from 100 to 219,
  // 59.5 rounds to 60 and ten characters start at 100 + 60 - 30 = 130.
  const int x = s.x1 + platform::RoundHalfEven((s.x2 - s.x1) / 2.0) - 3 * static_cast<int>(t.size());
  platform::DrawText(colour::kBlack, colour::kGrey, t, x, s.y1 + dy + 15);
  MouseShow();
}

}  // namespace toolkit
