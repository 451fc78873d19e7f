/*
 * Reads and writes the font record as raw bytes and checks its character size both ways, so
 * LoadFont puts a font into the shared state only after it has passed.
 */
#include "data/font_file.h"

#include <algorithm>

#include "data/state.h"
#include "data/text_file.h"
#include "platform/platform.h"

namespace data {

// Only the two size bytes are checked, since a glyph row may hold any bit pattern.
void CheckFont(const platform::FontRecord& font, const std::string& label) {
  if (font[0] < 1 || font[0] > 8)
    platform::Fatal("Illegal function call: " + label + " character width " +
                    std::to_string(font[0]) + " outside 1..8");
  if (font[1] < 1 || font[1] > 16)
    platform::Fatal("Illegal function call: " + label + " character height " +
                    std::to_string(font[1]) + " outside 1..16");
}

platform::FontRecord ReadFont(const std::string& path) {
  return ParseFont(FileLabel(path), ReadWholeFile(path));
}

platform::FontRecord ParseFont(const std::string& label, std::string_view bytes) {
  platform::FontRecord f;
  // A longer file is accepted and the bytes after the record are ignored.
  if (bytes.size() < f.size()) platform::Fatal("Input past end of file: " + label);
  std::copy_n(bytes.begin(), f.size(), f.begin());
  CheckFont(f, label);
  return f;
}

void WriteFont(const std::string& path, const platform::FontRecord& font) {
  CheckFont(font, FileLabel(path));
  WriteFileAtomic(path, std::string(font.begin(), font.end()));
}

void LoadFont() { state().font = ReadFont(platform::DataFile("LETRAS.SET")); }

}  // namespace data
