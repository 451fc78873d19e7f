// GIF87a pictures through giflib. Only the simple form the program's
// pictures use is accepted: one image, global colour table, no local table,
// not interlaced. The colour table is handed over with the file's levels.
#include <gif_lib.h>
#include <sys/stat.h>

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

// The world map is drawn for every turn screen and travel panel: a few
// pictures decoded whole are kept, and one whose file has not changed is
// drawn from memory.
constexpr size_t kKeptPictures = 6;

bool StatOf(const std::string& file, DecodedPicture& stamp) {
  struct stat st {};
  if (stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  stamp.file = file;
  stamp.size = static_cast<uintmax_t>(st.st_size);
  stamp.mtimeNanos = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  stamp.inode = static_cast<uint64_t>(st.st_ino);
  return true;
}

// The kept picture of the file as it is now, moved to the back; null when
// there is none.
const DecodedPicture* Kept(const std::string& file) {
  DecodedPicture now;
  if (!StatOf(file, now)) return nullptr;
  auto& kept = state().pictures;
  for (size_t i = 0; i < kept.size(); ++i) {
    const DecodedPicture& k = kept[i];
    if (k.file != file) continue;
    if (k.size != now.size || k.mtimeNanos != now.mtimeNanos || k.inode != now.inode) {
      kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(i));
      return nullptr;
    }
    std::rotate(kept.begin() + static_cast<std::ptrdiff_t>(i), kept.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                kept.end());
    return &kept.back();
  }
  return nullptr;
}

void Keep(DecodedPicture picture) {
  auto& kept = state().pictures;
  if (kept.size() >= kKeptPictures) kept.erase(kept.begin());
  kept.push_back(std::move(picture));
}

void CopyRecord(const DecodedPicture& k, Palette& record) {
  const size_t count = static_cast<size_t>(std::min(k.colours, 256)) * 3;
  std::copy_n(k.record.begin(), count, record.begin());
}

// Rows of an image at (x, y) into the frame within the clip window.
void DrawRows(int x, int y, const DecodedPicture& k, int rows, DrawMode mode) {
  State& s = state();
  const long long left = static_cast<long long>(x) + k.left;
  const long long from = std::max<long long>(left, s.clipX1);
  const long long to = std::min<long long>(left + k.w - 1, s.clipX2);
  for (int r = 0; r < rows; ++r) {
    const long long row = static_cast<long long>(y) + k.top + r;
    if (row < s.clipY1 || row > s.clipY2 || from > to) continue;
    s.dirty = true;
    kit::RunFrom(mode, &s.frame[static_cast<size_t>(row * kWidth + from)],
                 k.pixels.data() + static_cast<size_t>(r) * static_cast<size_t>(k.w) + (from - left),
                 static_cast<int>(to - from + 1));
  }
}

// A picture larger than any screen (a damaged or foreign file) is drawn
// line by line as it is read and not kept.
constexpr long long kMaxKeptPixels = 1 << 20;

int DrawStreamed(int x, int y, Picture& p, DrawMode mode) {
  State& s = state();
  const GifImageDesc& d = p.gif->Image;
  std::vector<GifPixelType> line(static_cast<size_t>(d.Width));
  const long long left = static_cast<long long>(x) + d.Left;
  const long long from = std::max<long long>(left, s.clipX1);
  const long long to = std::min<long long>(left + d.Width - 1, s.clipX2);
  for (int r = 0; r < d.Height; ++r) {
    if (DGifGetLine(p.gif, line.data(), d.Width) == GIF_ERROR) return kFault;
    const long long row = static_cast<long long>(y) + d.Top + r;
    if (row < s.clipY1 || row > s.clipY2 || from > to) continue;
    s.dirty = true;
    kit::RunFrom(mode, &s.frame[static_cast<size_t>(row * kWidth + from)], line.data() + (from - left),
                 static_cast<int>(to - from + 1));
  }
  return kOk;
}

}  // namespace

CheckedPicture StampPicture(const std::string& file) {
  CheckedPicture c;
  DecodedPicture stamp;
  c.file = file;
  c.stamped = StatOf(file, stamp);
  c.size = stamp.size;
  c.mtimeNanos = stamp.mtimeNanos;
  c.inode = stamp.inode;
  return c;
}

void KeepPictures(std::vector<CheckedPicture> pictures) {
  for (CheckedPicture& c : pictures) {
    const size_t table = c.table.size();
    if (!c.stamped || c.width <= 0 || c.height <= 0 || c.colours <= 0 || table != 3 * static_cast<size_t>(c.colours) ||
        table > 768 || c.pixels.size() != static_cast<size_t>(c.width) * static_cast<size_t>(c.height))
      continue;
    DecodedPicture k;
    k.file = c.file;
    k.size = c.size;
    k.mtimeNanos = c.mtimeNanos;
    k.inode = c.inode;
    k.width = k.w = c.width;
    k.height = k.h = c.height;
    k.colours = c.colours;
    std::copy(c.table.begin(), c.table.end(), k.record.begin());
    k.pixels = std::move(c.pixels);
    auto& kept = state().pictures;
    kept.erase(std::remove_if(kept.begin(), kept.end(), [&](const DecodedPicture& d) { return d.file == k.file; }),
               kept.end());
    Keep(std::move(k));
  }
}

int PictureInfo(const std::string& file, int& width, int& height, int& colours, Palette& record) {
  if (const DecodedPicture* k = Kept(file)) {
    width = k->width;
    height = k->height;
    colours = k->colours;
    CopyRecord(*k, record);
    return kOk;
  }
  Picture p;
  return OpenPicture(file, p, &record, &width, &height, &colours);
}

int PictureDraw(int x, int y, const std::string& file, DrawMode mode) {
  if (mode == DrawMode::kNothing) return kOk;
  if (const DecodedPicture* k = Kept(file)) {
    DrawRows(x, y, *k, k->h, mode);
    return kOk;
  }
  DecodedPicture k;
  const bool stamped = StatOf(file, k);
  Palette record{};
  Picture p;
  if (int code = OpenPicture(file, p, &record, &k.width, &k.height, &k.colours); code != kOk) return code;
  const GifImageDesc& d = p.gif->Image;
  if (d.Width <= 0 || d.Height <= 0) return kFault;
  if (static_cast<long long>(d.Width) * d.Height > kMaxKeptPixels) return DrawStreamed(x, y, p, mode);
  k.record = record;
  k.left = d.Left;
  k.top = d.Top;
  k.w = d.Width;
  k.h = d.Height;
  k.pixels.resize(static_cast<size_t>(d.Width) * static_cast<size_t>(d.Height));
  for (int r = 0; r < d.Height; ++r) {
    if (DGifGetLine(p.gif, k.pixels.data() + static_cast<size_t>(r) * static_cast<size_t>(d.Width), d.Width) ==
        GIF_ERROR) {
      DrawRows(x, y, k, r, mode);  // what was read shows, as it always did
      return kFault;
    }
  }
  DrawRows(x, y, k, k.h, mode);
  if (stamped) Keep(std::move(k));
  return kOk;
}

}  // namespace platform
