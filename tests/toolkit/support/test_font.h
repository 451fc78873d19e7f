// A small readable font and palette of the tests' own, so pictures of the
// widgets do not change when the program's font or palette does.
#pragma once
#include "platform/kit/kit.h"

namespace testkit {

// 6 x 8 cells (glyphs on rows 1..7): capitals, digits and common punctuation; small letters and
// the accented ones show as their capitals.
platform::FontRecord TestFont();
// Greys and colour ramps with the interface colours at their indices.
platform::Palette TestPalette();

}  // namespace testkit
