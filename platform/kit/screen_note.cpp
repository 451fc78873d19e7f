/*
 * Draws a line of text into a new ARGB buffer, one font cell per character, and supplies the
 * wording for volume and screenshot notes.
 */
#include "platform/kit/screen_note.h"

#include <algorithm>

#include "platform/sound/sound.h"
#include "platform/texts.h"

namespace platform {
namespace {

constexpr uint32_t kInk = 0xFFFFFFFFu;
constexpr uint32_t kBox = 0xD8000000u;  // black, 85 % opaque
constexpr int kBorder = 3;

}  // namespace

ScreenNote MakeScreenNote(std::string_view text, const FontRecord& font) {
  ScreenNote n;
  const int w = std::min<int>(font[0], 8), h = std::min<int>(font[1], 16);
  if (w <= 0 || h <= 0 || text.empty()) return n;
  // Five characters of an 8 x 16 font make a box of 5 * 8 + 6 = 46 by 16 + 6 = 22 pixels.
  n.width = w * static_cast<int>(text.size()) + 2 * kBorder;
  n.height = h + 2 * kBorder;
  n.argb.assign(static_cast<size_t>(n.width) * n.height, kBox);
  for (size_t i = 0; i < text.size(); ++i) {
    // Glyphs take 16 bytes each whatever the font's height, after two size bytes: code 65 starts
    // at 1042. The unsigned cast keeps codes above 127 from indexing backwards.
    const uint8_t* glyph = &font[2 + 16 * static_cast<size_t>(static_cast<uint8_t>(text[i]))];
    for (int r = 0; r < h; ++r)
      for (int c = 0; c < w; ++c)
        if (glyph[r] & (0x80 >> c))
          n.argb[static_cast<size_t>((kBorder + r) * n.width + kBorder + static_cast<int>(i) * w + c)] = kInk;
  }
  return n;
}

std::string VolumeNote(int step, bool muted) {
  if (muted) return Text(TextId::kNoteMuted);
  return Text(TextId::kNoteVolume, {std::to_string(std::clamp(step, 0, kVolumeSteps) * 100 / kVolumeSteps)});
}

std::string ScreenshotNote(bool written) {
  return Text(written ? TextId::kNoteScreenshot : TextId::kNoteScreenshotFailed);
}

}  // namespace platform
