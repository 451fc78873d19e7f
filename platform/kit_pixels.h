// Pixel helpers shared by the kit's drawing files: one drawing mode applied
// to a pixel or to a run of pixels, and the current clip window.
#pragma once
#include <cstdint>
#include <cstring>

#include "platform/platform.h"
#include "platform/state.h"

namespace platform::kit {

// Applies a drawing mode to one pixel: 1 overwrite, 2 XOR, 3 OR, 4 AND;
// 0 and unknown modes leave it.
inline void Apply(int mode, uint8_t& p, uint8_t c) {
  switch (mode) {
    case 1: p = c; break;
    case 2: p ^= c; break;
    case 3: p |= c; break;
    case 4: p &= c; break;
    default: break;
  }
}

// A horizontal run of n pixels in one colour; the mode is chosen once.
inline void Run(int mode, uint8_t* p, int n, uint8_t c) {
  switch (mode) {
    case 1: for (int i = 0; i < n; ++i) p[i] = c; break;
    case 2: for (int i = 0; i < n; ++i) p[i] ^= c; break;
    case 3: for (int i = 0; i < n; ++i) p[i] |= c; break;
    case 4: for (int i = 0; i < n; ++i) p[i] &= c; break;
    default: break;
  }
}

// A run copied from a source row.
inline void RunFrom(int mode, uint8_t* p, const uint8_t* src, int n) {
  switch (mode) {
    case 1: if (n > 0) std::memmove(p, src, static_cast<size_t>(n)); break;
    case 2: for (int i = 0; i < n; ++i) p[i] ^= src[i]; break;
    case 3: for (int i = 0; i < n; ++i) p[i] |= src[i]; break;
    case 4: for (int i = 0; i < n; ++i) p[i] &= src[i]; break;
    default: break;
  }
}

inline bool Inside(const State& s, long long x, long long y) {
  return x >= s.clipX1 && x <= s.clipX2 && y >= s.clipY1 && y <= s.clipY2;
}

// One pixel, clipped.
inline void Plot(State& s, int mode, uint8_t c, long long x, long long y) {
  if (Inside(s, x, y)) Apply(mode, s.frame[static_cast<size_t>(y * kWidth + x)], c);
}

}  // namespace platform::kit

namespace platform::kit {

// A run copied from a source row, skipping pixels of the key colour
// (key outside 0..255 skips nothing).
inline void RunKeyed(int mode, uint8_t* p, const uint8_t* src, int n, int key) {
  if (key < 0 || key > 255) return RunFrom(mode, p, src, n);
  const uint8_t k = static_cast<uint8_t>(key);
  switch (mode) {
    case 1: for (int i = 0; i < n; ++i) if (src[i] != k) p[i] = src[i]; break;
    case 2: for (int i = 0; i < n; ++i) if (src[i] != k) p[i] ^= src[i]; break;
    case 3: for (int i = 0; i < n; ++i) if (src[i] != k) p[i] |= src[i]; break;
    case 4: for (int i = 0; i < n; ++i) if (src[i] != k) p[i] &= src[i]; break;
    default: break;
  }
}

}  // namespace platform::kit
