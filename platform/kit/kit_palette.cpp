// Palette loads, fades and the retrace delay. Every load goes to the display
// on the next retrace, so a fade of n loads takes n retraces.
#include <algorithm>

#include "platform/kit/kit.h"
#include "platform/platform.h"
#include "platform/state.h"

namespace platform {
namespace {

bool ValidRange(int first, int last) { return 0 <= first && first <= last && last <= 255; }

// Loads entries first..last and waits for the retrace that shows them. The
// display's colour registers hold six bits per level.
void Load(const Palette& record, int first, int last) {
  State& s = state();
  for (int i = first * 3; i < (last + 1) * 3; ++i) s.dac[static_cast<size_t>(i)] = record[static_cast<size_t>(i)] & 63;
  s.dirty = true;
  NextRetrace();
}

}  // namespace

void WaitRetrace(int n) {
  for (int i = 0; i < n; ++i) NextRetrace();
}

int PaletteGet(Palette& record, int first, int last) {
  if (!ValidRange(first, last)) return 0;
  const State& s = state();
  std::copy(s.dac.begin() + first * 3, s.dac.begin() + (last + 1) * 3, record.begin() + first * 3);
  return 1;
}

int PaletteSet(const Palette& record, int first, int last) {
  if (!ValidRange(first, last)) return 0;
  Load(record, first, last);
  return 1;
}

// The level rises by speed per load, from speed up to the last value below
// 256, and the record itself is the last load. A speed below 1 would never
// arrive, so it counts as 1.
void PaletteFadeIn(const Palette& record, int first, int last, int speed) {
  if (!ValidRange(first, last)) return;
  speed = std::max(speed, 1);
  Palette work{};
  for (int level = speed; level < 256; level += speed) {
    for (int i = first * 3; i < (last + 1) * 3; ++i) {
      const size_t k = static_cast<size_t>(i);
      work[k] = static_cast<uint8_t>((record[k] & 63) * level / 256);
    }
    Load(work, first, last);
  }
  Load(record, first, last);
}

// The level falls by step per load, from 256 - step down to the last value
// above 0, and `to` itself is the last load. Division rounds toward zero.
void PaletteFadeBetween(const Palette& from, const Palette& to, int first, int last, int step) {
  if (!ValidRange(first, last)) return;
  step = std::max(step, 1);
  Palette work{};
  for (int level = 256 - step; level > 0; level -= step) {
    for (int i = first * 3; i < (last + 1) * 3; ++i) {
      const size_t k = static_cast<size_t>(i);
      const int a = from[k] & 63, b = to[k] & 63;
      work[k] = static_cast<uint8_t>(b + level * (a - b) / 256);
    }
    Load(work, first, last);
  }
  Load(to, first, last);
}

}  // namespace platform
