// A short note a window shows over its picture for two seconds: the volume
// after a sound key, a screenshot written. The window's back end draws it
// over the scaled picture, never into the 320 x 200 frame, so screenshots
// and replays stay exactly the game's screen.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/kit/kit.h"

namespace platform {

constexpr uint64_t kScreenNoteMicros = 2000000;
// Where the note's top-left corner goes, in screen pixels from the
// picture's top-left corner.
constexpr int kScreenNoteMargin = 4;

// The note in screen pixels, ARGB: white letters of the font on a dark,
// slightly see-through box with a 3-pixel border. Empty (0 x 0) when the
// font has no glyph size yet or the text is empty.
struct ScreenNote {
  int width = 0, height = 0;
  std::vector<uint32_t> argb;  // rows of width pixels
};
ScreenNote MakeScreenNote(std::string_view cp850_text, const FontRecord& font);

// The notes' texts, in code page 850: "Volumen 60%", "Silencio";
// "Captura guardada" or "No se pudo guardar la captura".
std::string VolumeNote(int step, bool muted);
std::string ScreenshotNote(bool written);

}  // namespace platform
