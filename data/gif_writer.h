// Pictures as GIF87a files: one image, a global colour table of 8-bit
// levels, no local table, not interlaced, aspect byte 0. The program shows
// them through the kit; these are for the tools and the tests.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace data {

struct GifPicture {
  int width = 0, height = 0;
  int colours = 0;              // entries of the colour table, a power of 2
  std::vector<uint8_t> table;   // 3 x colours levels, as stored
  std::vector<uint8_t> pixels;  // width x height indices, row by row
};

// Writes the picture; the table is padded with zeros to a power of two of
// at least 2 entries that covers every pixel value. "Illegal function call:
// NAME pixel value 40 outside a table of 32 colours" when it cannot.
void WriteGif(const std::string& path, const GifPicture& picture);
// Reads a file written in that form; anything else fails naming the file
// and the problem ("Illegal function call: NAME is not GIF87a").
GifPicture ReadGif(const std::string& path);
GifPicture ParseGif(const std::string& label, std::string_view bytes);

}  // namespace data
