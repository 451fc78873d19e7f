// The scroll bar of a page of rows (the journey's answers, Mi lista): a
// column with an arrow box of 11 rows at each end and the track between
// them, whose thumb shows which rows are in view.
#pragma once
#include "toolkit/frames.h"

namespace toolkit {

struct ScrollBar {
  int left, top, right, bottom;
  int TrackTop() const { return top + 12; }
  int TrackBottom() const { return bottom - 12; }
};

// The thumb's first and last row on the track, for `rows` rows in view of
// `count`, the first of them `first`.
void ScrollThumb(const ScrollBar& b, int rows, int count, int first, int& y1, int& y2);
// One arrow box in a bevel style.
void DrawScrollArrow(const ScrollBar& b, bool up, Edge e);
// The whole bar, its arrow boxes raised.
void DrawScrollBar(const ScrollBar& b, int rows, int count, int first);

}  // namespace toolkit
