// Reader of X11 PCF bitmap fonts (the fixed fonts of xfonts-base), enough to
// take glyphs out by character code.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace fontconv {

struct Glyph {
  int left = 0, right = 0, width = 0, ascent = 0, descent = 0;
  // rows from the glyph's top (ascent above the baseline); each row holds
  // right - left pixels, leftmost first.
  std::vector<std::vector<bool>> rows;
};

struct PcfFont {
  int ascent = 0, descent = 0;
  std::map<uint32_t, Glyph> glyphs;  // by encoding (Unicode for ISO10646 fonts)
  std::map<std::string, std::string> properties;
};

// Reads an uncompressed PCF file; throws std::runtime_error naming the fault.
PcfFont ReadPcf(const std::vector<uint8_t>& bytes);

}  // namespace fontconv
