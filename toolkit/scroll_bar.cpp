/*
 * Turns a list position into a thumb on the track and draws it. ScrollThumb does the arithmetic
 * without drawing; DrawScrollBar repaints the track, which erases the old thumb, and lays the new
 * one over it.
 */
#include "toolkit/scroll_bar.h"

#include <algorithm>

#include "platform/kit/kit.h"
#include "toolkit/colours.h"
#include "toolkit/input.h"

namespace toolkit {

void ScrollThumb(const ScrollBar& b, int rows, int count, int first, int& y1, int& y2) {
  const int track = b.TrackBottom() - b.TrackTop() + 1;
  // An empty list counts as one row, which avoids dividing by zero below.
  const int n = std::max(count, 1);
  const int mostFirst = std::max(0, count - rows);
  // Never under 6 rows, so a long list's thumb can still be taken.
  const int size = std::clamp(track * std::min(rows, n) / n, 6, track);
  // With 10 of 40 rows in view on a 100-row track the thumb is 25 rows; first = 30 gives offset
  // 75, so it ends on the track's bottom row.
  const int offset = mostFirst > 0 ? (track - size) * first / mostFirst : 0;
  y1 = b.TrackTop() + offset;
  y2 = y1 + size - 1;
}

void DrawScrollArrow(const ScrollBar& b, bool up, Edge e) {
  const int y = up ? b.top : b.bottom - 10;
  Bevel(b.left, y, b.right, y + 10, e);
  const int cx = (b.left + b.right) / 2;
  for (int k = 0; k < 3; ++k) {
    const int row = up ? y + 3 + k : y + 7 - k;
    platform::DrawLine(colour::kBlack, cx - k, row, cx + k, row);
  }
}

void DrawScrollBar(const ScrollBar& b, int rows, int count, int first) {
  MouseHide();
  platform::DrawFilledBox(colour::kScrollTrack, b.left, b.TrackTop(), b.right, b.TrackBottom());
  int y1 = 0, y2 = 0;
  ScrollThumb(b, rows, count, first, y1, y2);
  Bevel(b.left, y1, b.right, y2, Edge::kRaisedFace);
  DrawScrollArrow(b, true, Edge::kRaised);
  DrawScrollArrow(b, false, Edge::kRaised);
  MouseShow();
}

}  // namespace toolkit
