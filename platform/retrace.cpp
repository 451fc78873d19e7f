// The retrace clock and input pumping shared by both back ends.
#include <algorithm>
#include <cmath>

#include "platform/platform.h"
#include "platform/sound.h"

namespace platform {
namespace {

// Busy loops (a screen pass polls the mouse and the key a few dozen times)
// are paced to one retrace after this many polls.
constexpr int kPollsPerRetrace = 48;

// The program's own pointer: an arrow of white with a black outline.
constexpr const char* kArrow[] = {
    "X..........", "XX.........", "XWX........", "XWWX.......", "XWWWX......",
    "XWWWWX.....", "XWWWWWX....", "XWWWWWWX...", "XWWWWWWWX..", "XWWWWWWWWX.",
    "XWWWWWXXXXX", "XWWXWWX....", "XWX.XWWX...", "XX..XWWX...", "X....XWWX..",
    ".....XWWX..", "......XX...",
};

int last_px = -1, last_py = -1;
bool last_visible = false;

uint64_t RetraceTime(uint64_t n) {
  return static_cast<uint64_t>(std::llround(static_cast<double>(n) * kRetraceMicros));
}

}  // namespace

void ComposeFrame(const State& s, uint8_t* out) {
  std::copy(s.frame.begin(), s.frame.end(), out);
  if (s.pointerLevel < 0 || s.videoMode != 0x13) return;
  for (int r = 0; r < 17; ++r)
    for (int c = 0; c < 11; ++c) {
      char p = kArrow[r][c];
      if (p == '.') continue;
      int x = s.mouseX + c, y = s.mouseY + r;
      if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) continue;
      out[y * kWidth + x] = p == 'X' ? 0 : 15;
    }
}

void NextRetrace() {
  State& s = state();
  s.polls = 0;
  if (s.backend) {
    bool visible = s.pointerLevel >= 0;
    bool pointer_changed = visible != last_visible ||
                           (visible && (s.mouseX != last_px || s.mouseY != last_py));
    if (s.dirty || pointer_changed) {
      static uint8_t composed[kWidth * kHeight];
      ComposeFrame(s, composed);
      s.backend->Present(composed, s.dac.data());
      s.dirty = false;
      last_visible = visible;
      last_px = s.mouseX;
      last_py = s.mouseY;
    }
    // Wait for the first retrace start after now.
    uint64_t now = s.backend->NowMicros();
    uint64_t n = static_cast<uint64_t>(static_cast<double>(now) / kRetraceMicros) + 1;
    // Retrace times are whole microseconds: that one may round down to now.
    while (RetraceTime(n) <= now) ++n;
    s.backend->WaitUntilMicros(RetraceTime(n));
    s.retraces = n;
    s.backend->Pump(s);
    SoundRetrace();
  } else {
    ++s.retraces;
  }
  if (s.quit) throw QuitRequested{};
}

void Poll() {
  State& s = state();
  if (++s.polls >= kPollsPerRetrace) {
    NextRetrace();
    return;
  }
  if (s.backend) s.backend->Pump(s);
  if (s.quit) throw QuitRequested{};
}

bool PopKey(Key& k) {
  State& s = state();
  if (s.keys.empty()) return false;
  k = s.keys.front();
  s.keys.pop_front();
  return true;
}

bool PushKey(State& s, Key k) {
  if (s.keys.size() >= 15) return false;  // the BIOS queue holds 15 keys
  s.keys.push_back(k);
  return true;
}

void ClearKeys() { state().keys.clear(); }

void PointerShow() {
  State& s = state();
  if (s.pointerLevel < 0) ++s.pointerLevel;
}

void PointerHide() { --state().pointerLevel; }

void SetPointerArea(int x1, int y1, int x2, int y2) {
  State& s = state();
  s.areaX1 = std::clamp(std::min(x1, x2), 0, kWidth - 1);
  s.areaX2 = std::clamp(std::max(x1, x2), 0, kWidth - 1);
  s.areaY1 = std::clamp(std::min(y1, y2), 0, kHeight - 1);
  s.areaY2 = std::clamp(std::max(y1, y2), 0, kHeight - 1);
  s.mouseX = std::clamp(s.mouseX, s.areaX1, s.areaX2);
  s.mouseY = std::clamp(s.mouseY, s.areaY1, s.areaY2);
}

}  // namespace platform
