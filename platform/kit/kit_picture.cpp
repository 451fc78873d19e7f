// GIF87a pictures through giflib. Only the simple form the program's
// pictures use is accepted: one image, global colour table, no local table,
// not interlaced. The colour table is handed over with the file's levels.
#include <gif_lib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/kit/kit.h"
#include "platform/kit/kit_pixels.h"
#include "platform/state.h"

namespace platform {
namespace {

constexpr int kOk = 1, kCannotOpen = 0, kNotGif87a = 255, kInterlaced = 254, kColourTable = 253,
              kFault = 252;

struct Picture {
  GifFileType* gif = nullptr;
  ~Picture() {
    int err = 0;
    if (gif) DGifCloseFile(gif, &err);
  }
};

int CheckSignature(const std::string& file) {
  std::FILE* f = std::fopen(file.c_str(), "rb");
  if (!f) return kCannotOpen;
  char sig[6] = {};
  const size_t got = std::fread(sig, 1, sizeof sig, f);
  std::fclose(f);
  return got == sizeof sig && std::memcmp(sig, "GIF87a", 6) == 0 ? kOk : kNotGif87a;
}

// Opens a picture and reads up to its image descriptor. The colour table
// reaches the record (and width, height, colours their values) as soon as
// it is read, even when the image turns out unusable.
int OpenPicture(const std::string& file, Picture& p, Palette* record, int* width, int* height,
                int* colours) {
  if (int code = CheckSignature(file); code != kOk) return code;
  int err = 0;
  p.gif = DGifOpenFileName(file.c_str(), &err);
  if (!p.gif) return kFault;
  GifFileType* g = p.gif;
  if (width) *width = g->SWidth;
  if (height) *height = g->SHeight;
  if (!g->SColorMap) return kColourTable;
  const int count = std::min(g->SColorMap->ColorCount, 256);
  if (colours) *colours = g->SColorMap->ColorCount;
  if (record)
    for (int i = 0; i < count; ++i) {
      const GifColorType& c = g->SColorMap->Colors[i];
      (*record)[static_cast<size_t>(i) * 3] = c.Red;
      (*record)[static_cast<size_t>(i) * 3 + 1] = c.Green;
      (*record)[static_cast<size_t>(i) * 3 + 2] = c.Blue;
    }
  for (;;) {
    GifRecordType type;
    if (DGifGetRecordType(g, &type) == GIF_ERROR) return kFault;
    if (type == EXTENSION_RECORD_TYPE) {
      int code = 0;
      GifByteType* ext = nullptr;
      if (DGifGetExtension(g, &code, &ext) == GIF_ERROR) return kFault;
      while (ext)
        if (DGifGetExtensionNext(g, &ext) == GIF_ERROR) return kFault;
      continue;
    }
    if (type != IMAGE_DESC_RECORD_TYPE) return kFault;  // ends before any image
    if (DGifGetImageDesc(g) == GIF_ERROR) return kFault;
    if (g->Image.ColorMap) return kColourTable;
    if (g->Image.Interlace) return kInterlaced;
    return kOk;
  }
}

}  // namespace

int PictureInfo(const std::string& file, int& width, int& height, int& colours, Palette& record) {
  Picture p;
  return OpenPicture(file, p, &record, &width, &height, &colours);
}

int PictureDraw(int x, int y, const std::string& file, DrawMode mode) {
  if (mode == DrawMode::kNothing) return kOk;
  Picture p;
  if (int code = OpenPicture(file, p, nullptr, nullptr, nullptr, nullptr); code != kOk) return code;
  State& s = state();
  const GifImageDesc& d = p.gif->Image;
  if (d.Width <= 0 || d.Height <= 0) return kFault;
  std::vector<GifPixelType> line(static_cast<size_t>(d.Width));
  const long long left = static_cast<long long>(x) + d.Left;
  const long long from = std::max<long long>(left, s.clipX1);
  const long long to = std::min<long long>(left + d.Width - 1, s.clipX2);
  for (int r = 0; r < d.Height; ++r) {
    if (DGifGetLine(p.gif, line.data(), d.Width) == GIF_ERROR) return kFault;
    const long long row = static_cast<long long>(y) + d.Top + r;
    if (row < s.clipY1 || row > s.clipY2 || from > to) continue;
    s.dirty = true;
    kit::RunFrom(mode, &s.frame[static_cast<size_t>(row * kWidth + from)],
                 line.data() + (from - left), static_cast<int>(to - from + 1));
  }
  return kOk;
}

}  // namespace platform
