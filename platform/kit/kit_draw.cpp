// Points, lines, boxes and circles on the framebuffer, clipped to the clip
// window. Every shape touches each of its pixels once, so XOR drawing of a
// shape twice restores the screen.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/kit/kit.h"
#include "platform/kit/kit_pixels.h"
#include "platform/state.h"

namespace platform {
namespace {

bool Draws(DrawMode mode) { return mode >= DrawMode::kCopy && mode <= DrawMode::kAnd; }

// A horizontal run from x1 to x2 (inclusive, x1 <= x2) on row y, clipped.
void HorizontalRun(State& s, DrawMode mode, uint8_t c, long long x1, long long x2, long long y) {
  if (y < s.clipY1 || y > s.clipY2) return;
  x1 = std::max<long long>(x1, s.clipX1);
  x2 = std::min<long long>(x2, s.clipX2);
  if (x1 > x2) return;
  kit::Run(mode, &s.frame[static_cast<size_t>(y * kWidth + x1)], static_cast<int>(x2 - x1 + 1), c);
}

void VerticalRun(State& s, DrawMode mode, uint8_t c, long long x, long long y1, long long y2) {
  if (x < s.clipX1 || x > s.clipX2) return;
  y1 = std::max<long long>(y1, s.clipY1);
  y2 = std::min<long long>(y2, s.clipY2);
  for (long long y = y1; y <= y2; ++y) kit::Apply(mode, s.frame[static_cast<size_t>(y * kWidth + x)], c);
}

}  // namespace

// The whole screen, whatever the clip window: it is how a screen is cleared.
void FillScreen(int colour) {
  State& s = state();
  s.frame.fill(static_cast<uint8_t>(colour));
  s.dirty = true;
}

void DrawPoint(int colour, int x, int y, DrawMode mode) {
  if (!Draws(mode)) return;
  State& s = state();
  kit::Plot(s, mode, static_cast<uint8_t>(colour), x, y);
  s.dirty = true;
}

void DrawLine(int colour, int x1, int y1, int x2, int y2, DrawMode mode) {
  if (!Draws(mode)) return;
  State& s = state();
  s.dirty = true;
  const uint8_t c = static_cast<uint8_t>(colour);
  if (y1 == y2) return HorizontalRun(s, mode, c, std::min(x1, x2), std::max(x1, x2), y1);
  if (x1 == x2) return VerticalRun(s, mode, c, x1, std::min(y1, y2), std::max(y1, y2));
  // A line wholly to one side of the clip window draws nothing.
  if (std::max(x1, x2) < s.clipX1 || std::min(x1, x2) > s.clipX2 ||
      std::max(y1, y2) < s.clipY1 || std::min(y1, y2) > s.clipY2)
    return;
  // Bresenham over all octants, both end points included.
  long long x = x1, y = y1;
  const long long dx = std::llabs(static_cast<long long>(x2) - x1);
  const long long dy = -std::llabs(static_cast<long long>(y2) - y1);
  const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  long long err = dx + dy;
  for (;;) {
    kit::Plot(s, mode, c, x, y);
    if (x == x2 && y == y2) break;
    const long long e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
}

void DrawBox(int colour, int x1, int y1, int x2, int y2, DrawMode mode) {
  if (!Draws(mode)) return;
  State& s = state();
  s.dirty = true;
  const uint8_t c = static_cast<uint8_t>(colour);
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  HorizontalRun(s, mode, c, x1, x2, y1);
  if (y2 != y1) HorizontalRun(s, mode, c, x1, x2, y2);
  if (y2 - y1 >= 2) {
    VerticalRun(s, mode, c, x1, y1 + 1LL, y2 - 1LL);
    if (x2 != x1) VerticalRun(s, mode, c, x2, y1 + 1LL, y2 - 1LL);
  }
}

void DrawFilledBox(int colour, int x1, int y1, int x2, int y2, DrawMode mode) {
  if (!Draws(mode)) return;
  State& s = state();
  s.dirty = true;
  const uint8_t c = static_cast<uint8_t>(colour);
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  const int top = std::max(y1, s.clipY1), bottom = std::min(y2, s.clipY2);
  for (int y = top; y <= bottom; ++y) HorizontalRun(s, mode, c, x1, x2, y);
}

namespace {

// Midpoint circle: calls f(x, y) for each octant point with 0 <= x <= y.
template <typename F>
void MidpointOctant(int radius, F f) {
  int x = 0, y = radius, d = 1 - radius;
  while (x <= y) {
    f(x, y);
    ++x;
    if (d < 0) {
      d += 2 * x + 1;
    } else {
      --y;
      d += 2 * (x - y) + 1;
    }
  }
}

}  // namespace

void DrawCircle(int colour, int cx, int cy, int radius, DrawMode mode) {
  if (!Draws(mode) || radius < 0) return;
  State& s = state();
  s.dirty = true;
  const uint8_t c = static_cast<uint8_t>(colour);
  const long long X = cx, Y = cy;
  if (radius == 0) return kit::Plot(s, mode, c, X, Y);
  MidpointOctant(radius, [&](long long x, long long y) {
    // The eight mirror images, each distinct pixel once: on the axes
    // (x = 0) and on the diagonals (x = y) only four are distinct.
    kit::Plot(s, mode, c, X + x, Y + y);
    kit::Plot(s, mode, c, X + x, Y - y);
    if (x == 0) {
      kit::Plot(s, mode, c, X + y, Y);
      kit::Plot(s, mode, c, X - y, Y);
      return;
    }
    kit::Plot(s, mode, c, X - x, Y + y);
    kit::Plot(s, mode, c, X - x, Y - y);
    if (x == y) return;
    kit::Plot(s, mode, c, X + y, Y + x);
    kit::Plot(s, mode, c, X + y, Y - x);
    kit::Plot(s, mode, c, X - y, Y + x);
    kit::Plot(s, mode, c, X - y, Y - x);
  });
}

void DrawFilledCircle(int colour, int cx, int cy, int radius, DrawMode mode) {
  if (!Draws(mode) || radius < 0) return;
  State& s = state();
  s.dirty = true;
  const uint8_t c = static_cast<uint8_t>(colour);
  // Half width of each row offset: the outline of DrawCircle and everything
  // inside it, one run per row.
  std::vector<int> half(static_cast<size_t>(radius) + 1, 0);
  MidpointOctant(radius, [&](int x, int y) {
    half[static_cast<size_t>(y)] = std::max(half[static_cast<size_t>(y)], x);
    half[static_cast<size_t>(x)] = std::max(half[static_cast<size_t>(x)], y);
  });
  const long long X = cx, Y = cy;
  for (int d = 0; d <= radius; ++d) {
    const long long w = half[static_cast<size_t>(d)];
    HorizontalRun(s, mode, c, X - w, X + w, Y + d);
    if (d != 0) HorizontalRun(s, mode, c, X - w, X + w, Y - d);
  }
}

void SetClipWindow(int x1, int y1, int x2, int y2) {
  if (x1 < 0 || x1 >= x2 || x2 > kWidth - 1 || y1 < 0 || y1 >= y2) return;
  State& s = state();
  s.clipX1 = x1;
  s.clipY1 = y1;
  s.clipX2 = x2;
  // A window reaching below the screen stops at its last row.
  s.clipY2 = std::min(y2, kHeight - 1);
}

void GetClipWindow(int& x1, int& y1, int& x2, int& y2) {
  const State& s = state();
  x1 = s.clipX1, y1 = s.clipY1, x2 = s.clipX2, y2 = s.clipY2;
}

}  // namespace platform
