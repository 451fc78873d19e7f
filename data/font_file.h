// LETRAS.SET: the font record, 4098 raw bytes: character width (1..8) and
// height (1..16), then 256 glyphs of 16 rows, bit 7 the leftmost pixel.
#pragma once
#include <string>
#include <string_view>

#include "platform/kit/kit.h"

namespace data {

// Rejects a short file ("Input past end of file: LETRAS.SET") and a size
// the kit cannot draw ("Illegal function call: LETRAS.SET character width 9
// outside 1..8").
platform::FontRecord ReadFont(const std::string& path);
platform::FontRecord ParseFont(const std::string& label, std::string_view bytes);
void WriteFont(const std::string& path, const platform::FontRecord& font);
void CheckFont(const platform::FontRecord& font, const std::string& label);

// Start-up: LETRAS.SET of the data directory into the font record; the
// caller then hands it to platform::SetFont.
void LoadFont();

}  // namespace data
