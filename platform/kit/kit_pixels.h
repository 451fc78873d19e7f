// Pixel helpers shared by the kit's drawing files: one drawing mode applied
// to a pixel or to a run of pixels, and the current clip window.
#pragma once
#include <cstdint>
#include <cstring>

#include "platform/kit/kit.h"
#include "platform/platform.h"
#include "platform/state.h"

namespace platform::kit {

// Applies a drawing mode to one pixel; kNothing (and any other value)
// leaves it.
inline void Apply(DrawMode mode, uint8_t& p, uint8_t c) {
  switch (mode) {
    case DrawMode::kCopy: p = c; break;
    case DrawMode::kXor: p ^= c; break;
    case DrawMode::kOr: p |= c; break;
    case DrawMode::kAnd: p &= c; break;
    default: break;
  }
}

// A horizontal run of n pixels in one colour; the mode is chosen once.
inline void Run(DrawMode mode, uint8_t* p, int n, uint8_t c) {
  switch (mode) {
    case DrawMode::kCopy:
      for (int i = 0; i < n; ++i) p[i] = c;
      break;
    case DrawMode::kXor:
      for (int i = 0; i < n; ++i) p[i] ^= c;
      break;
    case DrawMode::kOr:
      for (int i = 0; i < n; ++i) p[i] |= c;
      break;
    case DrawMode::kAnd:
      for (int i = 0; i < n; ++i) p[i] &= c;
      break;
    default: break;
  }
}

// A run copied from a source row.
inline void RunFrom(DrawMode mode, uint8_t* p, const uint8_t* src, int n) {
  switch (mode) {
    case DrawMode::kCopy:
      if (n > 0) std::memmove(p, src, static_cast<size_t>(n));
      break;
    case DrawMode::kXor:
      for (int i = 0; i < n; ++i) p[i] ^= src[i];
      break;
    case DrawMode::kOr:
      for (int i = 0; i < n; ++i) p[i] |= src[i];
      break;
    case DrawMode::kAnd:
      for (int i = 0; i < n; ++i) p[i] &= src[i];
      break;
    default: break;
  }
}

inline bool Inside(const State& s, long long x, long long y) {
  return x >= s.clipX1 && x <= s.clipX2 && y >= s.clipY1 && y <= s.clipY2;
}

// One pixel, clipped.
inline void Plot(State& s, DrawMode mode, uint8_t c, long long x, long long y) {
  if (Inside(s, x, y)) Apply(mode, s.frame[static_cast<size_t>(y * kWidth + x)], c);
}

}  // namespace platform::kit

namespace platform::kit {

// A run copied from a source row, skipping pixels of the key colour
// (key outside 0..255 skips nothing).
inline void RunKeyed(DrawMode mode, uint8_t* p, const uint8_t* src, int n, int key) {
  if (key < 0 || key > 255) return RunFrom(mode, p, src, n);
  const uint8_t k = static_cast<uint8_t>(key);
  switch (mode) {
    case DrawMode::kCopy:
      for (int i = 0; i < n; ++i)
        if (src[i] != k) p[i] = src[i];
      break;
    case DrawMode::kXor:
      for (int i = 0; i < n; ++i)
        if (src[i] != k) p[i] ^= src[i];
      break;
    case DrawMode::kOr:
      for (int i = 0; i < n; ++i)
        if (src[i] != k) p[i] |= src[i];
      break;
    case DrawMode::kAnd:
      for (int i = 0; i < n; ++i)
        if (src[i] != k) p[i] &= src[i];
      break;
    default: break;
  }
}

}  // namespace platform::kit
