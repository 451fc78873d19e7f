/*
 * Gives the same bytes to both parsers; separate guards let a refused palette reach the font.
 */
#include "data/font_file.h"
#include "data/palette_file.h"
#include "tests/fuzz/fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Guard([&] { data::ParsePalette("PANEL.PAL", Bytes(data, size)); });
  return Guard([&] { data::ParseFont("LETRAS.SET", Bytes(data, size)); });
}
