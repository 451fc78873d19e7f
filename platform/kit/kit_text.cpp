// Text: cells of the current font on the graphics screen, and the text
// screen, which is standard output.
#include <algorithm>
#include <cstdio>

#include "platform/files/cp850.h"
#include "platform/kit/kit.h"
#include "platform/kit/kit_pixels.h"
#include "platform/state.h"

namespace platform {

void SetFont(const FontRecord& font) { state().font = font; }

void DrawText(int foreground, int background, std::string_view text, int x, int y, DrawMode mode) {
  if (mode < DrawMode::kCopy || mode > DrawMode::kAnd) return;
  State& s = state();
  const int w = std::min<int>(s.font[0], 8), h = std::min<int>(s.font[1], 16);
  if (w == 0 || h == 0) return;
  s.dirty = true;
  const uint8_t fg = static_cast<uint8_t>(foreground), bg = static_cast<uint8_t>(background);
  // A text line is at most 1024 pixels wide; longer texts are cut.
  const size_t cells = std::min(text.size(), static_cast<size_t>(1024 / w));
  for (size_t i = 0; i < cells; ++i) {
    const uint8_t* glyph = &s.font[2 + 16 * static_cast<size_t>(static_cast<uint8_t>(text[i]))];
    const long long cx = x + static_cast<long long>(i) * w;
    if (cx > s.clipX2) break;
    if (cx + w <= s.clipX1) continue;
    for (int r = 0; r < h; ++r) {
      const uint8_t bits = glyph[r];
      for (int c = 0; c < w; ++c) kit::Plot(s, mode, (bits & (0x80 >> c)) ? fg : bg, cx + c, y + r);
    }
  }
}

void TextWrite(std::string_view cp850_text) {
  const std::string utf8 = Cp850ToUtf8(cp850_text);
  std::fwrite(utf8.data(), 1, utf8.size(), stdout);
  std::fflush(stdout);
}

}  // namespace platform
