#include "data/gif_writer.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstdio>

#include "data/text_file.h"
#include "platform/platform.h"

namespace data {
namespace {

[[noreturn]] void Bad(const std::string& label, const std::string& what) {
  platform::Fatal("Illegal function call: " + label + " " + what);
}

int TableBits(int entries) {
  int bits = 1;
  while ((1 << bits) < entries) ++bits;
  return bits;
}

}  // namespace

void WriteGif(const std::string& path, const GifPicture& p) {
  std::string label = FileLabel(path);
  if (p.width < 1 || p.height < 1 || p.width > 65535 || p.height > 65535)
    Bad(label, "size " + std::to_string(p.width) + " x " + std::to_string(p.height));
  if (p.pixels.size() != static_cast<size_t>(p.width) * p.height)
    Bad(label, "has " + std::to_string(p.pixels.size()) + " pixels for " + std::to_string(p.width) +
                   " x " + std::to_string(p.height));
  int entries = std::max<int>(static_cast<int>(p.table.size() / 3), p.colours);
  int top = *std::max_element(p.pixels.begin(), p.pixels.end());
  int bits = TableBits(std::max(entries, top + 1));
  if (bits > 8) Bad(label, "colour table of " + std::to_string(entries) + " entries");
  int colours = 1 << bits;
  if (p.colours > 0 && top >= std::max(p.colours, static_cast<int>(p.table.size() / 3)))
    Bad(label, "pixel value " + std::to_string(top) + " outside a table of " +
                   std::to_string(std::max(p.colours, static_cast<int>(p.table.size() / 3))) + " colours");

  std::vector<GifColorType> table(colours, GifColorType{0, 0, 0});
  for (int i = 0; i < colours && 3 * i + 2 < static_cast<int>(p.table.size()); ++i)
    table[i] = GifColorType{p.table[3 * i], p.table[3 * i + 1], p.table[3 * i + 2]};

  std::string tmp = path + ".tmp";
  int error = 0;
  GifFileType* gif = EGifOpenFileName(tmp.c_str(), false, &error);
  if (!gif) platform::Fatal("Path/File access error: " + label);
  ColorMapObject* map = GifMakeMapObject(colours, table.data());
  EGifSetGifVersion(gif, false);
  bool ok = map && EGifPutScreenDesc(gif, p.width, p.height, bits, 0, map) == GIF_OK &&
            EGifPutImageDesc(gif, 0, 0, p.width, p.height, false, nullptr) == GIF_OK;
  std::vector<GifPixelType> row(p.width);
  for (int y = 0; ok && y < p.height; ++y) {
    std::copy_n(p.pixels.begin() + static_cast<size_t>(y) * p.width, p.width, row.begin());
    ok = EGifPutLine(gif, row.data(), p.width) == GIF_OK;
  }
  ok = EGifCloseFile(gif, &error) == GIF_OK && ok;
  GifFreeMapObject(map);
  if (ok) ok = std::rename(tmp.c_str(), path.c_str()) == 0;
  if (!ok) {
    std::remove(tmp.c_str());
    platform::Fatal("Path/File access error: " + label);
  }
}

GifPicture ReadGif(const std::string& path) {
  std::string bytes = ReadWholeFile(path);
  std::string label = FileLabel(path);
  if (bytes.compare(0, 6, "GIF87a") != 0) Bad(label, "is not GIF87a");
  int error = 0;
  GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
  if (!gif) Bad(label, "cannot be decoded");
  GifPicture p;
  std::string problem;
  if (DGifSlurp(gif) != GIF_OK || gif->ImageCount < 1)
    problem = "cannot be decoded";
  else if (!gif->SColorMap)
    problem = "has no global colour table";
  else if (gif->SavedImages[0].ImageDesc.ColorMap)
    problem = "has a local colour table";
  else if (gif->SavedImages[0].ImageDesc.Interlace)
    problem = "is interlaced";
  else if (gif->SavedImages[0].ImageDesc.Width != gif->SWidth ||
           gif->SavedImages[0].ImageDesc.Height != gif->SHeight ||
           gif->SavedImages[0].ImageDesc.Left != 0 || gif->SavedImages[0].ImageDesc.Top != 0)
    problem = "image does not cover the screen";
  if (problem.empty()) {
    p.width = gif->SWidth;
    p.height = gif->SHeight;
    p.colours = gif->SColorMap->ColorCount;
    for (int i = 0; i < p.colours; ++i) {
      const GifColorType& c = gif->SColorMap->Colors[i];
      p.table.insert(p.table.end(), {c.Red, c.Green, c.Blue});
    }
    const GifByteType* raster = gif->SavedImages[0].RasterBits;
    p.pixels.assign(raster, raster + static_cast<size_t>(p.width) * p.height);
  }
  DGifCloseFile(gif, &error);
  if (!problem.empty()) Bad(label, problem);
  return p;
}

}  // namespace data
