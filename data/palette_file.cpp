/*
 * Reads and writes the panel palette as 768 raw bytes, with the level check run both ways, so
 * LoadPanelPalette stores only a palette that has passed.
 */
#include "data/palette_file.h"

#include <algorithm>

#include "data/state.h"
#include "data/text_file.h"
#include "platform/platform.h"

namespace data {

void CheckPalette(const platform::Palette& palette, const std::string& label) {
  static const char* const kLevel[3] = {"red", "green", "blue"};
  // Three bytes make an entry: byte 52 belongs to entry 17 (52 / 3) and is its green level (52 % 3
  // = 1).
  for (int i = 0; i < 768; ++i)
    if (palette[i] > 63)
      platform::Fatal("Illegal function call: " + label + " entry " + std::to_string(i / 3) + " " +
                      kLevel[i % 3] + " level " + std::to_string(palette[i]) + " above 63");
}

platform::Palette ReadPalette(const std::string& path) {
  return ParsePalette(FileLabel(path), ReadWholeFile(path));
}

platform::Palette ParsePalette(const std::string& label, std::string_view bytes) {
  if (bytes.size() < 768) platform::Fatal("Input past end of file: " + label);
  platform::Palette p;
  std::copy_n(bytes.begin(), 768, p.begin());
  CheckPalette(p, label);
  return p;
}

void WritePalette(const std::string& path, const platform::Palette& palette) {
  // Checked before the file is touched, so a bad level leaves the old file in place.
  CheckPalette(palette, FileLabel(path));
  WriteFileAtomic(path, std::string(palette.begin(), palette.end()));
}

void LoadPanelPalette() { state().panelPalette = ReadPalette(platform::DataFile("PANEL.PAL")); }

}  // namespace data
