// The retrace clock and input pumping shared by both back ends.
#include <algorithm>
#include <cmath>

#include "platform/files/cp850.h"
#include "platform/platform.h"
#include "platform/sound/sound.h"
#include "platform/state.h"

namespace platform {
namespace {

// Busy loops (a screen pass polls the mouse and the key a few dozen times)
// are paced to one retrace after this many polls.
constexpr int kPollsPerRetrace = 48;

// The program's own pointer: an arrow of white with a black outline.
constexpr const char* kArrow[] = {
    "X..........",
    "XX.........",
    "XWX........",
    "XWWX.......",
    "XWWWX......",
    "XWWWWX.....",
    "XWWWWWX....",
    "XWWWWWWX...",
    "XWWWWWWWX..",
    "XWWWWWWWWX.",
    "XWWWWWXXXXX",
    "XWWXWWX....",
    "XWX.XWWX...",
    "XX..XWWX...",
    "X....XWWX..",
    ".....XWWX..",
    "......XX...",
};

// A screen that has changed nothing for this many retraces in a row
// (about 0.11 s) waits for input or the end of a sound, but for no longer
// than kLongestIdleWait: a loop that counts its passes slows, never stops.
constexpr int kQuietBeforeLongWait = 8;
constexpr uint64_t kLongestIdleWait = 70;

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

namespace {

// Whether the retrace period now ending was quiet: nothing drawn or
// presented, no input moved into the state, no sound asked for.
bool QuietPeriod(State& s, bool presented) {
  const State::InputMark now{s.mouseX, s.mouseY, s.mouseLeft, s.mouseRight, s.wheel, s.keysTyped};
  const bool quiet = !presented && !s.busy && now == s.inputMark;
  s.busy = false;
  s.inputMark = now;
  return quiet;
}

// Presents the frame when it changed and waits until the next retrace
// start; with wake, a key or button press ends the wait early (the retrace
// is then still to come), and a screen quiet for a while sleeps until its
// input or a sound's end.
void Retrace(bool wake) {
  State& s = state();
  s.polls = 0;
  if (s.backend) {
    bool visible = s.pointerLevel >= 0;
    bool pointerChanged = visible != s.presentedPointer ||
                          (visible && (s.mouseX != s.presentedX || s.mouseY != s.presentedY));
    const bool present = s.dirty || pointerChanged;
    if (present) {
      ComposeFrame(s, s.composed.data());
      s.backend->Present(s.composed.data(), s.dac.data());
      s.dirty = false;
      s.presentedPointer = visible;
      s.presentedX = s.mouseX;
      s.presentedY = s.mouseY;
    }
    s.quietRetraces = QuietPeriod(s, present) ? s.quietRetraces + 1 : 0;
    if (!s.retracesAligned) {
      s.backend->AlignRetraces();
      s.retracesAligned = true;
    }
    // Wait for the first retrace start after now.
    uint64_t now = s.backend->NowMicros();
    uint64_t n = RetracesBy(now) + 1;
    if (wake && s.inputWoke) {
      // Input ended the last wait: the loop's pass goes on to whatever
      // answers it without waiting again (a pass may span several paced
      // waits), once.
      s.inputWoke = false;
      s.backend->Pump(s);
    } else if (wake && s.quietRetraces >= kQuietBeforeLongWait) {
      if (s.backend->WaitIdleUntilMicros(s, RetraceStartMicros(n + kLongestIdleWait - 1))) {
        s.retraces = std::max(s.retraces, RetracesBy(s.backend->NowMicros()));
        s.inputWoke = true;
      } else {
        s.retraces = std::max(n, RetracesBy(s.backend->NowMicros()));
        s.backend->Pump(s);
      }
    } else if (wake && s.backend->WaitForInputUntilMicros(s, RetraceStartMicros(n))) {
      s.retraces = std::max(s.retraces, n - 1);
      s.inputWoke = true;
    } else {
      if (!wake) s.backend->WaitUntilMicros(RetraceStartMicros(n));
      s.retraces = n;
      s.backend->Pump(s);
    }
    SoundRetrace();
  } else {
    ++s.retraces;
  }
  if (s.quit) throw QuitRequested{};
}

}  // namespace

uint64_t RetraceStartMicros(uint64_t n) {
  return static_cast<uint64_t>(std::llround(static_cast<double>(n) * kRetraceMicros));
}

uint64_t RetracesBy(uint64_t micros) {
  uint64_t n = static_cast<uint64_t>(static_cast<double>(micros) / kRetraceMicros);
  // Retrace times are whole microseconds: one may round to either side.
  while (RetraceStartMicros(n + 1) <= micros) ++n;
  while (n > 0 && RetraceStartMicros(n) > micros) --n;
  return n;
}

bool Backend::WaitIdleUntilMicros(State& s, uint64_t t) {
  return WaitForInputUntilMicros(s, std::min(t, RetraceStartMicros(RetracesBy(NowMicros()) + 1)));
}

void PollsKeepTime() { state().busy = true; }

void NextRetrace() { Retrace(false); }

void Poll() {
  State& s = state();
  if (++s.polls >= kPollsPerRetrace) {
    // Only pacing: a key or a click that comes meanwhile is answered now.
    Retrace(true);
    return;
  }
  if (s.backend) s.backend->Pump(s);
  if (s.quit) throw QuitRequested{};
}

bool PushKey(State& s, Key k) {
  ++s.keysTyped;                          // typed, kept or not
  s.touchPointer = false;                 // there is a keyboard after all
  if (s.keys.size() >= 15) return false;  // the BIOS queue holds 15 keys
  s.keys.push_back(k);
  return true;
}

namespace {

// The first key typed since the queue was last emptied goes into the first
// position; called before anything reads or empties the queue.
void FillSlot(State& s) {
  if (s.keySlotOpen && !s.keys.empty()) {
    s.keySlot = s.keys.front();
    s.keySlotOpen = false;
  }
}

}  // namespace

Key PeekKey() {
  State& s = state();
  FillSlot(s);
  s.keys.clear();
  s.keySlotOpen = true;
  return s.keySlot;
}

void FlushKeys() {
  State& s = state();
  s.keys.clear();
  s.keySlot = Key{};
  s.keySlotOpen = true;
  s.wheel = 0;
}

bool NextKey(Key& k) {
  State& s = state();
  FillSlot(s);
  if (s.keys.empty()) return false;
  k = s.keys.front();
  s.keys.pop_front();
  return true;
}

void ResetPointer() {
  State& s = state();
  s.pointerLevel = -1;
  s.mouseX = kWidth / 2;
  s.mouseY = kHeight / 2;
  s.mouseLeft = s.mouseRight = false;
  SetPointerArea(0, 0, kWidth - 1, kHeight - 1);
}

bool TouchPointer() { return state().touchPointer; }

void Announce(const std::string& cp850) {
  State& s = state();
  s.said.push_back(cp850);
  if (s.said.size() > 64) s.said.pop_front();
  if (s.backend) s.backend->Announce(Cp850ToUtf8(cp850));
}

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
  MovePointer(s, s.mouseX, s.mouseY);
}

void MovePointer(State& s, int x, int y) {
  s.mouseX = std::clamp(x, s.areaX1, s.areaX2);
  s.mouseY = std::clamp(y, s.areaY1, s.areaY2);
}

}  // namespace platform
