#include "platform/kit/sharp_scale.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/platform.h"

namespace platform {
namespace {

// a and b mixed, w 256ths of b, per 8-bit channel.
inline uint32_t Mix(uint32_t a, uint32_t b, uint32_t w) {
  if (w == 0 || a == b) return a;
  const uint32_t v = 256 - w;
  const uint32_t rb = (((a & 0x00FF00FFu) * v + (b & 0x00FF00FFu) * w) >> 8) & 0x00FF00FFu;
  const uint32_t ag = ((((a >> 8) & 0x00FF00FFu) * v + ((b >> 8) & 0x00FF00FFu) * w)) & 0xFF00FF00u;
  return rb | ag;
}

}  // namespace

SharpScaler::Axis SharpScaler::MakeAxis(int from, int to, bool sharp) {
  Axis axis;
  if (!sharp) {
    for (int i = 0; i < to; ++i) {
      const auto a = static_cast<uint16_t>(std::min<long long>((2LL * i + 1) * from / (2LL * to), from - 1));
      axis.a.push_back(a);
      axis.b.push_back(a);
      axis.weight.push_back(0);
    }
    return axis;
  }
  // The whole-pixel step: the smallest whose picture is at least as large
  // as the view, so scaling it down the rest of the way blends at most one
  // window pixel between two screen pixels.
  const int k = std::max(1, (to + from - 1) / from);
  const double wide = static_cast<double>(k) * from;
  for (int i = 0; i < to; ++i) {
    // Where the window pixel's centre falls in the whole-pixel picture,
    // whose pixel p shows screen pixel p / k.
    const double at = (i + 0.5) * wide / to - 0.5;
    const double p0 = std::floor(at);
    const int lo = static_cast<int>(std::clamp(p0, 0.0, wide - 1));
    const int hi = static_cast<int>(std::clamp(p0 + 1, 0.0, wide - 1));
    const int a = lo / k, b = hi / k;
    const int w = a == b ? 0 : static_cast<int>(std::lround((at - p0) * 256));
    axis.a.push_back(static_cast<uint16_t>(a));
    axis.b.push_back(static_cast<uint16_t>(w == 0 ? a : b));
    axis.weight.push_back(static_cast<uint16_t>(std::min(w, 255)));
  }
  return axis;
}

void SharpScaler::SetView(const ViewRect& view, bool sharp) {
  view_ = view;
  if (view.w <= 0 || view.h <= 0) return;
  columns_ = MakeAxis(kWidth, view.w, sharp);
  rows_ = MakeAxis(kHeight, view.h, sharp);
  wide_.assign(static_cast<size_t>(kHeight) * static_cast<size_t>(view.w), 0);
}

void SharpScaler::Widen(const uint32_t* src, int row) {
  const uint32_t* in = src + static_cast<size_t>(row) * kWidth;
  uint32_t* out = wide_.data() + static_cast<size_t>(row) * static_cast<size_t>(view_.w);
  for (int x = 0; x < view_.w; ++x) out[x] = Mix(in[columns_.a[x]], in[columns_.b[x]], columns_.weight[x]);
}

SharpScaler::Rows SharpScaler::Scale(const uint32_t* src, int first, int last, uint32_t* dst, int pitch) {
  Rows r;
  first = std::max(first, 0);
  last = std::min(last, kHeight - 1);
  if (view_.w <= 0 || view_.h <= 0 || first > last) return r;
  for (int row = first; row <= last; ++row) Widen(src, row);
  // The window rows that take any of those screen rows (both lists rise).
  const auto top = std::lower_bound(rows_.b.begin(), rows_.b.end(), first);
  const auto bottom = std::upper_bound(rows_.a.begin(), rows_.a.end(), last);
  r.top = static_cast<int>(top - rows_.b.begin());
  r.bottom = static_cast<int>(bottom - rows_.a.begin());
  const size_t w = static_cast<size_t>(view_.w);
  for (int y = r.top; y < r.bottom; ++y) {
    uint32_t* out = dst + static_cast<size_t>(view_.y + y) * static_cast<size_t>(pitch) + view_.x;
    const uint32_t* a = wide_.data() + rows_.a[y] * w;
    const uint32_t weight = rows_.weight[y];
    // A blended row needs its other screen row widened too.
    if (weight == 0) {
      std::memcpy(out, a, w * sizeof(uint32_t));
      continue;
    }
    if (rows_.b[y] < first || rows_.b[y] > last) Widen(src, rows_.b[y]);
    if (rows_.a[y] < first || rows_.a[y] > last) Widen(src, rows_.a[y]);
    const uint32_t* b = wide_.data() + rows_.b[y] * w;
    for (size_t x = 0; x < w; ++x) out[x] = Mix(a[x], b[x], weight);
  }
  return r;
}

}  // namespace platform
