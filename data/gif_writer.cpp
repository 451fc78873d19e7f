/*
 * Converts between an indexed picture and GIF bytes through giflib, working in memory in both
 * directions. Writing checks the sizes and pixel values, pads the colour table to a power of two,
 * encodes into a string and writes the file once that has succeeded. Reading hands giflib a cursor
 * over the bytes and accepts the plain form the writer produces, skipping extension blocks before
 * the image. Problems found while decoding travel back as text, so that the decoder is closed
 * before the error is raised.
 */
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

// giflib compares the returned count with n, and a smaller one would count as a failed write.
int AppendToMemory(GifFileType* gif, const GifByteType* bytes, int n) {
  static_cast<std::string*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), static_cast<size_t>(n));
  return n;
}

// The smallest table of at least 2 entries that is big enough: 2 entries give 1 bit, 3 give 2 and
// 200 give 8.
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
  // Together with the size check this guarantees at least one pixel, which the dereferenced
  // max_element below needs.
  if (p.pixels.size() != static_cast<size_t>(p.width) * p.height)
    Bad(label, "has " + std::to_string(p.pixels.size()) + " pixels for " + std::to_string(p.width) +
                   " x " + std::to_string(p.height));
  int entries = std::max<int>(static_cast<int>(p.table.size() / 3), p.colours);
  int top = *std::max_element(p.pixels.begin(), p.pixels.end());
  // A highest pixel of 40 needs 41 entries, so 6 bits and 64 colours. When a colour count was
  // given, the check below still rejects that pixel if the table has just 32.
  int bits = TableBits(std::max(entries, top + 1));
  if (bits > 8) Bad(label, "colour table of " + std::to_string(entries) + " entries");
  int colours = 1 << bits;
  if (p.colours > 0 && top >= std::max(p.colours, static_cast<int>(p.table.size() / 3)))
    Bad(label, "pixel value " + std::to_string(top) + " outside a table of " +
                   std::to_string(std::max(p.colours, static_cast<int>(p.table.size() / 3))) + " colours");

  std::vector<GifColorType> table(colours, GifColorType{0, 0, 0});
  for (int i = 0; i < colours && 3 * i + 2 < static_cast<int>(p.table.size()); ++i)
    table[i] = GifColorType{p.table[3 * i], p.table[3 * i + 1], p.table[3 * i + 2]};

  // Encoded in memory, then written whole like every file.
  std::string bytes;
  int error = 0;
  GifFileType* gif = EGifOpen(&bytes, AppendToMemory, &error);
  if (!gif) platform::Fatal("Path/File access error: " + label);
  ColorMapObject* map = GifMakeMapObject(colours, table.data());
  // Must come before the screen descriptor, which writes the signature; false selects GIF87a, the
  // only one ParseGif accepts.
  EGifSetGifVersion(gif, false);
  bool ok = map && EGifPutScreenDesc(gif, p.width, p.height, bits, 0, map) == GIF_OK &&
            EGifPutImageDesc(gif, 0, 0, p.width, p.height, false, nullptr) == GIF_OK;
  // giflib takes a writable line and may mask its values, so it gets a copy of the constant
  // pixels.
  std::vector<GifPixelType> row(p.width);
  for (int y = 0; ok && y < p.height; ++y) {
    std::copy_n(p.pixels.begin() + static_cast<size_t>(y) * p.width, p.width, row.begin());
    ok = EGifPutLine(gif, row.data(), p.width) == GIF_OK;
  }
  // The close stands before ok so that it runs after a failure too, since it also frees the
  // encoder.
  ok = EGifCloseFile(gif, &error) == GIF_OK && ok;
  GifFreeMapObject(map);
  if (!ok) platform::Fatal("Path/File access error: " + label);
  WriteFileAtomic(path, bytes);
}

GifPicture ReadGif(const std::string& path) { return ParseGif(FileLabel(path), ReadWholeFile(path)); }

namespace {

struct Source {
  std::string_view bytes;
  size_t pos = 0;
};

// Near the end it hands over what is left, and giflib takes a short count as a read error.
int ReadFromMemory(GifFileType* gif, GifByteType* out, int n) {
  auto* src = static_cast<Source*>(gif->UserData);
  size_t take = std::min<size_t>(static_cast<size_t>(std::max(n, 0)), src->bytes.size() - src->pos);
  std::copy_n(src->bytes.data() + src->pos, take, out);
  src->pos += take;
  return static_cast<int>(take);
}

// The first image of an open file; what is wrong with it, or "".
std::string ReadFirstImage(GifFileType* gif, GifPicture& p) {
  if (!gif->SColorMap) return "has no global colour table";
  if (gif->SWidth < 1 || gif->SHeight < 1 || gif->SWidth > 4096 || gif->SHeight > 4096)
    return "size " + std::to_string(gif->SWidth) + " x " + std::to_string(gif->SHeight) + " not usable";
  for (;;) {
    GifRecordType type;
    if (DGifGetRecordType(gif, &type) == GIF_ERROR) return "cannot be decoded";
    if (type == EXTENSION_RECORD_TYPE) {
      int code = 0;
      GifByteType* ext = nullptr;
      if (DGifGetExtension(gif, &code, &ext) == GIF_ERROR) return "cannot be decoded";
      while (ext)
        if (DGifGetExtensionNext(gif, &ext) == GIF_ERROR) return "cannot be decoded";
      continue;
    }
    if (type != IMAGE_DESC_RECORD_TYPE) return "cannot be decoded";
    break;
  }
  if (DGifGetImageDesc(gif) == GIF_ERROR) return "cannot be decoded";
  const GifImageDesc& d = gif->Image;
  if (d.ColorMap) return "has a local colour table";
  if (d.Interlace) return "is interlaced";
  if (d.Width != gif->SWidth || d.Height != gif->SHeight || d.Left != 0 || d.Top != 0)
    return "image does not cover the screen";
  p.width = gif->SWidth;
  p.height = gif->SHeight;
  p.colours = gif->SColorMap->ColorCount;
  for (int i = 0; i < p.colours; ++i) {
    const GifColorType& c = gif->SColorMap->Colors[i];
    p.table.insert(p.table.end(), {c.Red, c.Green, c.Blue});
  }
  // The size limit above keeps this to 4096 x 4096, or 16777216 bytes.
  p.pixels.resize(static_cast<size_t>(p.width) * p.height);
  for (int y = 0; y < p.height; ++y)
    if (DGifGetLine(gif, p.pixels.data() + static_cast<size_t>(y) * p.width, p.width) == GIF_ERROR)
      return "cannot be decoded";
  return "";
}

}  // namespace

GifPicture ParseGif(const std::string& label, std::string_view bytes) {
  if (bytes.substr(0, 6) != "GIF87a") Bad(label, "is not GIF87a");
  Source src{bytes};
  int error = 0;
  GifFileType* gif = DGifOpen(&src, ReadFromMemory, &error);
  if (!gif) Bad(label, "cannot be decoded");
  GifPicture p;
  std::string problem = ReadFirstImage(gif, p);
  DGifCloseFile(gif, &error);
  if (!problem.empty()) Bad(label, problem);
  return p;
}

}  // namespace data
