/*
 * Encodes palette-indexed pictures to PNG and decodes them back through libpng. Writing builds the
 * whole file in memory and passes it to WriteFileAtomic only once the encoding has succeeded.
 * Reading goes row by row: ReadPng opens and closes the file, while ReadRows decodes and frees the
 * libpng structs on each way out. Palette levels go in as 6 bits and come back as 8.
 */
#include "platform/kit/png_file.h"

#include <png.h>

#include <cstdio>

#include "platform/files/atomic_file.h"

namespace platform {

bool WritePng(const std::string& path, const uint8_t* pixels, int width, int height,
              const uint8_t* palette6, std::string* why) {
  if (why) why->clear();
  std::array<uint8_t, 768> colormap;
  // The mask keeps the level in 0..63 so the widened value fits a byte: 63 gives (16065 + 31) / 63
  // = 255, 32 gives 130.
  for (int i = 0; i < 768; ++i) colormap[i] = WidenLevel(palette6[i] & 63);
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGB_COLORMAP;
  image.colormap_entries = 256;
  // Compressed once, quickly, into room for the largest it can take: a
  // replay's shots are most of its work otherwise.
  image.flags = PNG_IMAGE_FLAG_FAST;
  // Holds the buffer's capacity going in and the bytes really used coming out, so the file is cut
  // to size, not to bytes.size().
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::vector<uint8_t> bytes(size);
  if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels, width, colormap.data()))
    return false;

  return WriteFileAtomic(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), size), why,
                         Durability::kRenamed);
}

namespace {

// libpng reports errors by a long jump; only plain C data lives between the
// setjmp and the reads, and the buffers are sized before it.
bool ReadRows(FILE* f, IndexedPicture& out) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return false;
  }
  // A libpng error in any later call returns here. By then out may be partly filled, so its
  // contents count only when the result is true.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_init_io(png, f);
  png_read_info(png, info);
  // With 8 bits and no interlacing, one png_read_row call yields one finished row of exactly w
  // bytes.
  if (png_get_color_type(png, info) != PNG_COLOR_TYPE_PALETTE || png_get_bit_depth(png, info) != 8 ||
      png_get_interlace_type(png, info) != PNG_INTERLACE_NONE) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
  if (w == 0 || h == 0 || w > 4096 || h > 4096) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  out.width = static_cast<int>(w);
  out.height = static_cast<int>(h);
  out.pixels.assign(static_cast<size_t>(w) * h, 0);
  // A palette of fewer than 256 entries leaves the remaining colours black.
  out.rgb.fill(0);
  png_colorp plte = nullptr;
  int entries = 0;
  png_get_PLTE(png, info, &plte, &entries);
  for (int i = 0; i < entries && i < 256; ++i) {
    out.rgb[3 * i] = plte[i].red;
    out.rgb[3 * i + 1] = plte[i].green;
    out.rgb[3 * i + 2] = plte[i].blue;
  }
  for (png_uint_32 y = 0; y < h; ++y) png_read_row(png, out.pixels.data() + static_cast<size_t>(y) * w, nullptr);
  // Reads on to the end of the file, so one cut short after its pixels still fails.
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

}  // namespace

bool ReadPng(const std::string& path, IndexedPicture& out) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  bool ok = ReadRows(f, out);
  std::fclose(f);
  return ok;
}

}  // namespace platform
