/*
 * Puts a named picture on the screen through the kit, and decodes the program's four pictures
 * ahead of time. ShowPicture asks for the colour table first and goes on to the palette and the
 * drawing only when the kit answers 1.
 */
#include "data/picture.h"

#include <algorithm>

#include "data/gif_writer.h"
#include "data/state.h"
#include "platform/kit/kit.h"
#include "platform/platform.h"

namespace data {

int ShowPicture(const std::string& name, int keep) {
  State& s = state();
  std::string file = platform::DataFile(name);
  int width = 0, height = 0, colours = 0;
  int code = platform::PictureInfo(file, width, height, colours, s.picturePalette);
  if (code != 1) return code;
  // Three levels a colour; the clamp holds n to at most 768, whatever count the kit reports.
  int n = 3 * std::clamp(colours, 0, 256);
  auto first = s.picturePalette.begin();
  // A single level above 63 has the whole table divided: 255 becomes 63 and 40 becomes 10.
  if (std::any_of(first, first + n, [](uint8_t v) { return v > 63; }))
    std::for_each(first, first + n, [](uint8_t& v) { v = static_cast<uint8_t>(v / 4); });
  // Blanking comes before the drawing, so the new pixels do not appear in the old picture's
  // colours.
  if (keep == 0) platform::PaletteSet(s.blackPalette, 0, 255);
  return platform::PictureDraw(0, name == "PLANISF.000" ? 61 : 0, file);
}

std::vector<platform::CheckedPicture> CheckPictures() {
  std::vector<platform::CheckedPicture> out;
  for (const char* name : {"INTRO.000", "QX7LOGO.000", "PLANISF.000", "ZQ.000"}) {
    const std::string file = platform::DataFile(name);
    platform::CheckedPicture c = platform::StampPicture(file);  // before the bytes are read
    GifPicture p = ReadGif(file);
    c.width = p.width;
    c.height = p.height;
    c.colours = p.colours;
    c.table = std::move(p.table);
    c.pixels = std::move(p.pixels);
    out.push_back(std::move(c));
  }
  return out;
}

}  // namespace data
