#include "platform/kit/view_rect.h"

#include <algorithm>
#include <cmath>

#include "platform/platform.h"

namespace platform {

ViewRect ScreenView(int window_w, int window_h, Scaling scaling) {
  ViewRect v;
  if (window_w <= 0 || window_h <= 0) return v;
  // The widest 4:3 area the window holds; scaled whole, down to a multiple
  // of 320 so every column of the screen is equally wide.
  long long fit_w = std::min<long long>(window_w, static_cast<long long>(window_h) * 4 / 3);
  long long k = fit_w / kWidth;
  const bool whole = scaling == Scaling::kWhole;
  v.w = static_cast<int>(whole && k >= 1 ? k * kWidth : std::max<long long>(fit_w, 1));
  // Rounded to the nearest row when fitting: never more than the window.
  const long long h3 = static_cast<long long>(v.w) * 3;
  v.h = std::clamp(static_cast<int>(whole ? h3 / 4 : (h3 + 2) / 4), 1, window_h);
  v.x = (window_w - v.w) / 2;
  v.y = (window_h - v.h) / 2;
  return v;
}

void WindowToScreen(const ViewRect& v, double wx, double wy, int& px, int& py) {
  if (v.w <= 0 || v.h <= 0) {
    px = py = 0;
    return;
  }
  px = static_cast<int>(std::floor((wx - v.x) * kWidth / v.w));
  py = static_cast<int>(std::floor((wy - v.y) * kHeight / v.h));
  px = std::clamp(px, 0, kWidth - 1);
  py = std::clamp(py, 0, kHeight - 1);
}

}  // namespace platform
