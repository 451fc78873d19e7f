// makeicon: the program's icon from its own intro picture. The globe of
// INTRO.000 (wider than tall in the picture's pixels, round on the screen's
// 4:3) becomes a round icon with a transparent corner, in the usual sizes,
// written as RGBA PNG files into the desktop's icon folders:
//   makeicon INTRO.000 OUT_DIR   ->  OUT_DIR/hicolor/NxN/apps/trotamapa.png
#include <png.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "data/gif_writer.h"
#include "platform/platform.h"

namespace fs = std::filesystem;

namespace {

// The globe with its glow, in picture pixels.
constexpr double kCentreX = 158.5, kCentreY = 119.5, kRadiusX = 67.0, kRadiusY = 61.0;
constexpr int kSizes[] = {32, 48, 64, 128, 192, 256, 512};  // 192 and 512 for the browser edition
constexpr int kSamples = 4;                                 // per side of an icon pixel

bool WriteRgba(const fs::path& path, int size, const std::vector<uint8_t>& rgba) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  bool ok = png && info && setjmp(png_jmpbuf(png)) == 0;
  if (ok) {
    png_init_io(png, f);
    png_set_IHDR(png, info, static_cast<png_uint_32>(size), static_cast<png_uint_32>(size), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < size; ++y)
      png_write_row(png, const_cast<png_bytep>(rgba.data() + static_cast<size_t>(y) * size * 4));
    png_write_end(png, nullptr);
  }
  png_destroy_write_struct(&png, &info);
  return std::fclose(f) == 0 && ok;
}

// One icon: every pixel the average of kSamples x kSamples points of the
// unit disc mapped onto the globe; points outside the disc are transparent.
std::vector<uint8_t> Icon(const data::GifPicture& p, int size) {
  std::vector<uint8_t> out(static_cast<size_t>(size) * size * 4);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      double r = 0, g = 0, b = 0;
      int inside = 0;
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx) {
          const double nx = ((x + (sx + 0.5) / kSamples) / size) * 2 - 1;
          const double ny = ((y + (sy + 0.5) / kSamples) / size) * 2 - 1;
          if (nx * nx + ny * ny > 1) continue;
          const int px = static_cast<int>(std::floor(kCentreX + nx * kRadiusX));
          const int py = static_cast<int>(std::floor(kCentreY + ny * kRadiusY));
          const size_t c = p.pixels[static_cast<size_t>(py) * p.width + px];
          r += p.table[3 * c], g += p.table[3 * c + 1], b += p.table[3 * c + 2];
          ++inside;
        }
      uint8_t* o = &out[(static_cast<size_t>(y) * size + x) * 4];
      if (inside > 0) {
        o[0] = static_cast<uint8_t>(std::lround(r / inside));
        o[1] = static_cast<uint8_t>(std::lround(g / inside));
        o[2] = static_cast<uint8_t>(std::lround(b / inside));
      }
      o[3] = static_cast<uint8_t>(std::lround(255.0 * inside / (kSamples * kSamples)));
    }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: makeicon INTRO.000 OUT_DIR\n");
    return 2;
  }
  try {
    const data::GifPicture p = data::ReadGif(argv[1]);
    if (p.width < kCentreX + kRadiusX + 1 || p.height < kCentreY + kRadiusY + 1) {
      std::fprintf(stderr, "makeicon: %s is too small for the globe\n", argv[1]);
      return 1;
    }
    for (int size : kSizes) {
      const fs::path dir = fs::path(argv[2]) / "hicolor" / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
      fs::create_directories(dir);
      if (!WriteRgba(dir / "trotamapa.png", size, Icon(p, size))) {
        std::fprintf(stderr, "makeicon: cannot write %s\n", (dir / "trotamapa.png").c_str());
        return 1;
      }
    }
  } catch (const platform::FatalError& e) {
    std::fprintf(stderr, "makeicon: %s\n", e.message.c_str());
    return 1;
  }
  return 0;
}
