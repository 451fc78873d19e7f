#include "toolkit/list_box.h"

#include <algorithm>
#include <cstdlib>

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

constexpr int kGroup = 4;

struct List {
  int x, y;    // top-left of the rows' frame (below the title bar)
  int bottom;  // the frame's bottom row
  int right;   // the scroll bar's right edge
  int width;   // characters of a row
  int rows;    // visible rows
  int count;   // items 1..count
  std::span<const std::string> items;
  std::span<const uint8_t> marks;
  int selection;
};

bool Marked(const List& l, int i) {
  return i >= 0 && static_cast<size_t>(i) < l.marks.size() && l.marks[static_cast<size_t>(i)] == 1;
}

// A row is drawn highlighted when it shows the selection, whether or not
// the list has the keyboard: what the screen says of the selection (a
// price, a route) always points at a row.
int ItemOfRow(const List& l, const ListKind& k, int row);
bool Selected(const List& l, const ListKind& k, int row) { return row == k.row && ItemOfRow(l, k, row) > 0; }

// The item shown on row k, 0 when the row is past either end of the list.
int ItemOfRow(const List& l, const ListKind& k, int row) {
  const int i = l.selection - k.row + row;
  return i >= 1 && i <= l.count ? i : 0;
}

void DrawRow(const List& l, const ListKind& k, int row, bool highlighted) {
  const int i = ItemOfRow(l, k, row);
  const int background = highlighted ? colour::kBlue : colour::kListGround;
  int foreground = highlighted ? colour::kWhite : colour::kBlack;
  if (i > 0 && Marked(l, i)) foreground = highlighted ? colour::kMarkedLit : colour::kMarked;
  const std::string text = FitText(i > 0 ? l.items[static_cast<size_t>(i)] : std::string(), l.width);
  platform::DrawText(foreground, background, text, l.x + 3, l.y + 10 * row - 7);
}

void DrawRows(const List& l, const ListKind& k) {
  for (int row = 1; row <= l.rows; ++row) DrawRow(l, k, row, row == k.row);
}

void DrawUpArrow(int right, int y) {
  platform::DrawPoint(colour::kBlack, right - 4, y + 2);
  platform::DrawLine(colour::kBlack, right - 5, y + 3, right - 3, y + 3);
  platform::DrawLine(colour::kBlack, right - 6, y + 4, right - 2, y + 4);
}

void DrawDownArrow(int right, int bottom) {
  platform::DrawLine(colour::kBlack, right - 6, bottom - 4, right - 2, bottom - 4);
  platform::DrawLine(colour::kBlack, right - 5, bottom - 3, right - 3, bottom - 3);
  platform::DrawPoint(colour::kBlack, right - 4, bottom - 2);
}

void UpBox(const List& l, Edge style) { Bevel(l.right - 8, l.y, l.right, l.y + 6, style); }
void DownBox(const List& l, Edge style) { Bevel(l.right - 8, l.bottom - 6, l.right, l.bottom, style); }

// Thumb height and scale for the track; a list of fewer than two items, or
// a track no longer than the thumb, keeps the thumb at the top.
void Measure(const List& l, ListKind& k) {
  const int track = l.bottom - l.y - 14;
  k.thumb = l.count > 0 ? std::max(3, platform::RoundHalfEven(static_cast<double>(track) / l.count)) : track;
  k.thumb = std::clamp(k.thumb, 0, std::max(track, 0));
  k.scale = track - k.thumb > 0 && l.count > 1 ? static_cast<double>(l.count - 1) / (track - k.thumb) : 0;
}

int ThumbOffset(const List& l, const ListKind& k) {
  if (k.scale <= 0) return 0;
  return platform::RoundHalfEven((l.selection - 1) / k.scale);
}

void DrawThumb(const List& l, const ListKind& k) {
  const int offset = ThumbOffset(l, k), thumb = k.thumb;
  MouseHide();
  const int above = l.y + 7 + offset - 1;
  if (above >= l.y + 7) platform::DrawFilledBox(colour::kScrollTrack, l.right - 8, l.y + 7, l.right, above);
  const int below = l.y + 7 + offset + thumb + 1;
  if (below <= l.bottom - 7) platform::DrawFilledBox(colour::kScrollTrack, l.right - 8, below, l.right, l.bottom - 7);
  MouseShow();
  Bevel(l.right - 8, l.y + 7 + offset, l.right, l.y + 7 + offset + thumb, Edge::kRaisedFace);
  UpBox(l, Edge::kRaised);
  DownBox(l, Edge::kRaised);
}

bool InRow(const List& l, int row, int mx, int my) {
  return mx >= l.x + 3 && mx <= l.right - 12 && my >= l.y + 10 * row - 7 && my <= l.y + 10 * row + 2;
}
bool InUpBox(const List& l, int mx, int my) { return mx >= l.right - 8 && mx <= l.right && my >= l.y && my <= l.y + 6; }
bool InDownBox(const List& l, int mx, int my) {
  return mx >= l.right - 8 && mx <= l.right && my >= l.bottom - 6 && my <= l.bottom;
}

void StepUp(List& l, ListKind& k) {
  if (l.selection > 1) {
    --l.selection;
    if (k.row > 1) --k.row;
  }
}

void StepDown(List& l, ListKind& k) {
  if (l.selection < l.count) {
    ++l.selection;
    if (k.row < l.rows) ++k.row;
  }
}

// Page and end keys: the selection jumps, the cursor row stays where it can,
// so the list scrolls by a page like any text view.
bool PageKey(List& l, ListKind& k, const std::string& key) {
  int s = l.selection;
  if (key == kKeyPgDn)
    s = std::min(l.count, l.selection + l.rows);
  else if (key == kKeyPgUp)
    s = std::max(1, l.selection - l.rows);
  else if (key == kKeyHome)
    s = 1;
  else if (key == kKeyEnd)
    s = l.count;
  else
    return false;
  if (l.count < 1 || s == l.selection) return false;
  if (key == kKeyHome) k.row = 1;
  if (key == kKeyEnd) k.row = std::min(l.rows, l.count);
  l.selection = s;
  k.row = std::clamp(k.row, 1, std::max(1, std::min(l.rows, l.selection)));
  return true;
}

// A press on another row than the cursor's selects that row's item; the
// highlight stays on the selection (what the screen says of it, a price or
// a route, always points at the highlighted row), so the pointer passing
// over the rows changes nothing. Returns true when a row was clicked.
bool FollowPointer(List& l, ListKind& k, int mx, int my, int& left) {
  if (mx == k.lastX && my == k.lastY && left != 1) return false;
  int under = 0;
  for (int row = 1; row <= l.rows; ++row)
    if (InRow(l, row, mx, my) && ItemOfRow(l, k, row) != 0) under = row;
  bool clicked = false;
  if (under > 0 && left == 1 && under != k.row) {
    l.selection += under - k.row;
    k.row = under;
    left = 0;
    MouseHide();
    DrawRow(l, k, k.highlight, false);
    DrawRow(l, k, under, true);
    MouseShow();
    k.highlight = under;
    platform::WaitRetrace(4);
    DrawThumb(l, k);
    clicked = true;
  }
  k.lastX = mx;
  k.lastY = my;
  return clicked;
}

// The arrow boxes held down step the selection every 2 retraces.
void HoldArrows(List& l, ListKind& k) {
  const ArrowBoxes boxes{[&](int x, int y) { return InUpBox(l, x, y); },
                         [&](int x, int y) { return InDownBox(l, x, y); }, [&](Edge style) { UpBox(l, style); },
                         [&](Edge style) { DownBox(l, style); }};
  HoldArrowBoxes(boxes, [&](bool up, bool down) {
    const int before = l.selection;
    if (up) StepUp(l, k);
    if (down) StepDown(l, k);
    if (l.selection != before) {
      DrawRows(l, k);
      DrawThumb(l, k);
      // The held box shows pressed until the end of the list pops it up.
      if (up && l.selection > 1) UpBox(l, Edge::kSunken);
      if (down && l.selection < l.count) DownBox(l, Edge::kSunken);
    }
    k.highlight = k.row;
  });
}

// A typed letter selects the first item that starts with it.
void LetterJump(List& l, ListKind& k, const std::string& key) {
  for (int i = 1; i <= l.count; ++i) {
    const std::string& item = l.items[static_cast<size_t>(i)];
    if (!item.empty() && item[0] == key[0]) {
      l.selection = i;
      k.moved = true;
      k.row = l.count - l.rows > l.selection ? 1 : l.rows;
      k.row = std::min(k.row, l.selection);  // a short list has no rows above its first item
      return;
    }
  }
}

}  // namespace

int ListBox(const ListBoxArgs& args, int& selection) {
  const int x = args.x, y = args.y;
  const std::span<const std::string> items = args.items;
  const std::string& title = args.title;
  ListKind& k = state().list;
  const int available = items.empty() ? 0 : static_cast<int>(items.size()) - 1;
  List l{x, y, 0, 0, std::max(args.width, 1), std::max(args.rows, 1), std::clamp(args.count, 0, available), items,
         args.marks, selection};
  l.bottom = 10 * l.rows + y + 5;
  l.right = 6 * l.width + x + 14;
  if (!title.empty()) {
    l.y += 13;
    l.bottom += 13;
  }
  const bool drawing = !ScreenDrawn();
  const int index = MemberIndex(k, x, y, drawing);
  int mx = 0, my = 0, left = 0, right = 0;
  MouseRead(mx, my, left, right);
  PendingKey key;
  key.Read();

  Look look = drawing ? Look::kRedraw : Look::kIdle;
  if (drawing && index == 1) {
    ResetKind(k);
    k.row = 1;
    k.highlight = 1;
    if (args.keepSelection) {
      l.selection = l.count > 0 ? std::clamp(l.selection, 1, l.count) : 0;
      k.row = std::clamp(l.selection + l.rows - l.count, 1, l.rows);
    } else {
      l.selection = 1;
    }
  }
  if (drawing) CountMember(k, kGroup);
  // A selection the caller changed, or an empty list, stays inside the list.
  l.selection = l.count > 0 ? std::clamp(l.selection, 1, l.count) : 0;
  k.row = std::clamp(k.row, 1, std::max(1, std::min(l.rows, l.selection)));
  k.highlight = std::clamp(k.highlight, 1, l.rows);

  if (ActiveGroup() == kGroup) {
    if (index == k.focus) {
      if ((key.Is(kKeyUp) || key.Is("-")) && l.selection > 1) {
        StepUp(l, k);
        key.Flush();
        k.moved = true;
      } else if ((key.Is(kKeyDown) || key.Is("+")) && l.selection < l.count) {
        StepDown(l, k);
        key.Flush();
        k.moved = true;
      } else if (PageKey(l, k, key.text)) {
        key.Flush();
        k.moved = true;
      } else if (args.letterJump && IsLetter(key.text)) {
        // Every letter: while the list has the keyboard the buttons' hot
        // letters wait (ListTakesLetters), so "V" reaches Venezuela.
        LetterJump(l, k, key.text);
        key.Flush();
      }
    }
    TabLatch(k, key, index);
  }

  // The wheel scrolls the list under the pointer, whichever group has the
  // keyboard: an item a notch, three in a long list.
  if (!drawing && mx >= l.x && mx <= l.right && my >= l.y && my <= l.bottom) {
    const int notches = MouseWheel();
    const int per = l.rows >= 10 ? 3 : 1;
    for (int i = 0; i < per * std::abs(notches); ++i) notches > 0 ? StepUp(l, k) : StepDown(l, k);
    if (notches != 0) k.moved = true;
  }

  if (MarkFocus(k, index, drawing)) look = Look::kFocusArrived;

  if (look == Look::kIdle) {
    MouseRead(mx, my, left, right);
    FollowPointer(l, k, mx, my, left);
    // Only a press on an arrow box holds the screen; a press elsewhere goes
    // on to the widgets after the list.
    if (left == 1 && (InUpBox(l, mx, my) || InDownBox(l, mx, my))) HoldArrows(l, k);
  }

  if (drawing && index == 1) {
    if (!title.empty()) {
      Bevel(l.x, l.y - 13, l.right, l.y, Edge::kRaised);
      platform::DrawFilledBox(colour::kRed, l.x + 2, l.y - 11, l.right - 2, l.y - 2);
      const int t = platform::RoundHalfEven((l.right - 6.0 * static_cast<double>(title.size()) - l.x) / 2.0);
      platform::DrawText(colour::kWhite, colour::kRed, title, l.x + t, l.y - 11);
    }
    Bevel(l.x, l.y, l.right - 9, l.bottom, Edge::kRaised);
    Bevel(l.x + 2, l.y + 2, l.right - 11, l.bottom - 2, Edge::kSunken);
    MouseHide();
    platform::DrawBox(colour::kGrey, l.x + 1, l.y + 1, l.right - 10, l.bottom - 1);  // where the focus ring goes
    DrawUpArrow(l.right, l.y);
    DrawDownArrow(l.right, l.bottom);
    MouseShow();
    UpBox(l, Edge::kRaised);
    DownBox(l, Edge::kRaised);
    Measure(l, k);
    MouseHide();
    for (int row = 1; row <= l.rows; ++row) DrawRow(l, k, row, Selected(l, k, row));
    MouseShow();
    k.highlight = k.row;
  }

  if (look == Look::kFocusArrived) {
    MouseHide();
    if (drawing && index == 1) {
      for (int row = 1; row <= l.rows; ++row)
        if (ItemOfRow(l, k, row) > 0) DrawRow(l, k, row, Selected(l, k, row));
    } else if (!drawing || ActiveGroup() == kGroup) {
      DrawRows(l, k);
    }
    MouseShow();
    DrawThumb(l, k);
    k.highlight = k.row;
    KeyFlush();
  }

  // The list with the keyboard shows a ring inside its frame, so a player
  // can tell that letters and arrows go to it (Tab takes them elsewhere).
  const unsigned bit = index >= 1 && index <= 32 ? 1u << (index - 1) : 0;
  const bool ring = ActiveGroup() == kGroup && index == k.focus;
  if (drawing && index == 1) k.rings = 0;
  if (bit && ring != ((k.rings & bit) != 0)) {
    MouseHide();
    platform::DrawBox(ring ? colour::kFocusRing : colour::kGrey, l.x + 1, l.y + 1, l.right - 10, l.bottom - 1);
    MouseShow();
    k.rings ^= bit;
  }
  if (index == k.focus) k.letters = args.letterJump;

  selection = l.selection;
  return l.selection;
}

bool ListTakesLetters() { return ActiveGroup() == kGroup && state().list.letters; }

}  // namespace toolkit
