// The 320x200 screen scaled into its view of a window with sharp pixels at
// any size: each screen pixel is first made a whole number of pixels wide
// and high (the smallest number that covers the view), and that picture is
// then scaled down the rest of the way smoothly, so only the edges between screen pixels are
// blended, at most one window pixel wide; along a side that is a whole
// multiple it is plain pixel doubling. Scaled whole (--scale entero) every
// window pixel takes the nearest screen pixel, blending nothing. Only the
// window rows that a changed band of screen rows reaches are made again.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/kit/view_rect.h"

namespace platform {

class SharpScaler {
 public:
  // The view the next Scale draws into (a new one makes every row again);
  // sharp false: the nearest screen pixel only.
  void SetView(const ViewRect& view, bool sharp = true);
  const ViewRect& View() const { return view_; }

  // Screen rows first..last (inclusive) of src, 320 x 200 pixels of 0xAARRGGBB,
  // into dst (the window, pitch pixels a row) at the view: every window row
  // they reach. Returns the window rows written, [top, bottom).
  struct Rows {
    int top = 0, bottom = 0;
  };
  Rows Scale(const uint32_t* src, int first, int last, uint32_t* dst, int pitch);

 private:
  // For each window column (or row): the two screen columns it blends and
  // the weight of the second in 256ths.
  struct Axis {
    std::vector<uint16_t> a, b, weight;
  };
  static Axis MakeAxis(int from, int to, bool sharp);
  void Widen(const uint32_t* src, int row);  // screen row into wide_

  ViewRect view_;
  Axis columns_, rows_;
  std::vector<uint32_t> wide_;  // each screen row scaled across: 200 x view width
};

}  // namespace platform
