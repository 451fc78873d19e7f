// Block images: rectangles of the screen saved and drawn back, with or
// without a key colour. Pixels an image's data does not reach are not drawn.
#include <algorithm>

#include "platform/kit/kit.h"
#include "platform/kit/kit_pixels.h"
#include "platform/state.h"

namespace platform {
namespace {

int Word(const Image& img, size_t at) {
  if (img.size() < at + 2) return 0;
  return img[at] | (img[at + 1] << 8);
}

void SetWord(Image& img, size_t at, int v) {
  img[at] = static_cast<uint8_t>(v & 0xFF);
  img[at + 1] = static_cast<uint8_t>((v >> 8) & 0xFF);
}

// Calls op(screen, image offset, n) for each visible row piece of an image
// placed with its top-left at (x, y): n pixels clipped to the clip window
// and to the data the image holds.
template <typename Op>
void ForVisibleRows(State& s, int x, int y, const Image& img, Op op) {
  const long long w = ImageWidth(img), h = ImageHeight(img);
  const long long left = std::max<long long>(x, s.clipX1);
  const long long right = std::min<long long>(x + w - 1, s.clipX2);
  const long long top = std::max<long long>(y, s.clipY1);
  const long long bottom = std::min<long long>(y + h - 1, s.clipY2);
  if (left > right) return;
  for (long long row = top; row <= bottom; ++row) {
    const size_t at = static_cast<size_t>(4 + (row - y) * w + (left - x));
    if (at >= img.size()) return;
    const long long n = std::min<long long>(right - left + 1, static_cast<long long>(img.size() - at));
    op(&s.frame[static_cast<size_t>(row * kWidth + left)], at, static_cast<int>(n));
  }
}

}  // namespace

int ImageWidth(const Image& img) { return Word(img, 0) + 1; }
int ImageHeight(const Image& img) { return Word(img, 2) + 1; }

int BlockGet(int x1, int y1, int x2, int y2, Image& img) {
  State& s = state();
  if (x1 > x2 || y1 > y2 || !kit::Inside(s, x1, y1) || !kit::Inside(s, x2, y2)) {
    if (img.size() < 4) img.resize(4);
    SetWord(img, 0, 0);
    SetWord(img, 2, 0);
    return 0;
  }
  const int w = x2 - x1 + 1, h = y2 - y1 + 1;
  const size_t need = 4 + static_cast<size_t>(w) * static_cast<size_t>(h);
  if (img.size() < need) img.resize(need);
  SetWord(img, 0, w - 1);
  SetWord(img, 2, h - 1);
  for (int r = 0; r < h; ++r) {
    const uint8_t* src = &s.frame[static_cast<size_t>((y1 + r) * kWidth + x1)];
    std::copy(src, src + w, img.begin() + 4 + static_cast<ptrdiff_t>(r) * w);
  }
  return 1;
}

void BlockPut(int x, int y, const Image& img, DrawMode mode) {
  State& s = state();
  s.dirty = true;
  ForVisibleRows(s, x, y, img, [&](uint8_t* dst, size_t at, int n) {
    kit::RunFrom(mode, dst, img.data() + at, n);
  });
}

void BlockPutTransparent(int key, int x, int y, const Image& img, DrawMode mode) {
  State& s = state();
  s.dirty = true;
  ForVisibleRows(s, x, y, img, [&](uint8_t* dst, size_t at, int n) {
    kit::RunKeyed(mode, dst, img.data() + at, n, key);
  });
}

void BlockSwapTransparent(int key, int x, int y, const Image& sprite, Image& save) {
  State& s = state();
  s.dirty = true;
  save = sprite;
  const int k = key >= 0 && key <= 255 ? key : -1;
  ForVisibleRows(s, x, y, save, [&](uint8_t* dst, size_t at, int n) {
    uint8_t* keep = save.data() + at;
    for (int i = 0; i < n; ++i) {
      if (keep[i] == k) continue;
      std::swap(dst[i], keep[i]);
    }
  });
}

}  // namespace platform
