// Shared helpers of the kit tests: a clean graphics screen, a region of it
// as text, and a back end that records what reaches the display.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/kit/kit.h"
#include "platform/platform.h"
#include "platform/state.h"

namespace kit_test {

// Pixels of a region as rows of characters: '.' for colour 0, then 1..9 and
// a..z for colours 1..35, '#' for anything above.
inline std::vector<std::string> Region(int x0, int y0, int w, int h) {
  const auto& f = platform::state().frame;
  std::vector<std::string> rows;
  for (int y = y0; y < y0 + h; ++y) {
    std::string row;
    for (int x = x0; x < x0 + w; ++x) {
      int c = f[static_cast<size_t>(y * platform::kWidth + x)];
      row += c == 0 ? '.' : c < 10 ? static_cast<char>('0' + c)
                        : c < 36   ? static_cast<char>('a' + c - 10)
                                   : '#';
    }
    rows.push_back(row);
  }
  return rows;
}

inline int Pixel(int x, int y) { return platform::state().frame[static_cast<size_t>(y * platform::kWidth + x)]; }

inline int CountNonZero() {
  int n = 0;
  for (uint8_t p : platform::state().frame) n += p != 0;
  return n;
}

class KitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::ResetState();
    platform::EnterGraphicsMode();
  }
  void TearDown() override { platform::ResetState(); }
};

// A back end on a virtual clock that keeps every palette it was shown.
class RecordingBackend : public platform::Backend {
 public:
  bool open_result = true;
  int opens = 0, closes = 0;
  std::vector<std::array<uint8_t, 768>> palettes;
  uint64_t now = 0;

  bool Open() override {
    ++opens;
    return open_result;
  }
  void Close() override { ++closes; }
  void Present(const uint8_t*, const uint8_t* palette) override {
    palettes.emplace_back();
    std::copy(palette, palette + 768, palettes.back().begin());
  }
  void Pump(platform::State&) override {}
  uint64_t NowMicros() override { return now; }
  void WaitUntilMicros(uint64_t t) override { now = std::max(now, t); }
  platform::AudioOut* Audio() override { return nullptr; }
};

}  // namespace kit_test
