// fontconv: turns an X11 fixed font (PCF, ISO 10646 encoded, 6 pixels wide,
// 7 above and 2 below the baseline, like misc-fixed 6x9) into the 6 x 8 code
// page 850 font source that `assetgen font` reads.
//
//   fontconv IN.pcf OUT.txt
//
// The cell keeps rows 0..7 of the source cell, so the baseline stays on row
// 6 with one row below it. A glyph that reaches the second row below the
// baseline (g, j, p, q, y, ç …) loses the lowest of two equal rows, so it
// keeps its top and still descends below the baseline; one without equal
// rows is moved up one row when its top row is empty, and otherwise has its
// two lowest rows merged. Box and block pieces are cut at the cell's bottom
// instead, so their lines stay in place.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/files/cp850.h"
#include "tools/font/pcf_font.h"

namespace {

constexpr int kWidth = 6, kHeight = 8;

// Code page 850 shows pictures for the control codes and for 127.
constexpr char32_t kLow[32] = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9,
    0x2642, 0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7,
    0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};

char32_t ShownCodePoint(int code) {
  if (code < 32) return kLow[code];
  if (code == 127) return 0x2302;
  if (code == 255) return 0x0020;  // no-break space
  return platform::Cp850ToUnicode(static_cast<uint8_t>(code));
}

// The glyph in its full source cell: cell rows from the top of the font's
// ascent, 6 pixels each.
std::vector<std::string> Cell(const fontconv::PcfFont& font, const fontconv::Glyph& g) {
  const int rows = font.ascent + font.descent;
  std::vector<std::string> cell(rows, std::string(kWidth, '.'));
  for (int y = 0; y < static_cast<int>(g.rows.size()); ++y) {
    int cy = font.ascent - g.ascent + y;
    if (cy < 0 || cy >= rows) continue;
    for (int x = 0; x < static_cast<int>(g.rows[y].size()); ++x) {
      int cx = g.left + x;
      if (g.rows[y][x] && cx >= 0 && cx < kWidth) cell[cy][cx] = '#';
    }
  }
  return cell;
}

bool Blank(const std::string& row) { return row.find('#') == std::string::npos; }

// The lowest row below the top that repeats the row above it, or 0.
size_t RepeatedRow(const std::vector<std::string>& cell) {
  for (size_t r = cell.size() - 1; r > 1; --r)
    if (!Blank(cell[r]) && cell[r] == cell[r - 1]) return r;
  return 0;
}

std::vector<std::string> Fit(char32_t u, std::vector<std::string> cell) {
  // Box and block pieces keep their lines where their neighbours have them.
  const bool box = u >= 0x2500 && u < 0x25A0;
  while (static_cast<int>(cell.size()) > kHeight) {
    if (box || Blank(cell.back())) {
      cell.pop_back();
    } else if (size_t r = RepeatedRow(cell)) {
      // A descender (g j p q y , ç): one of two equal rows goes, so the
      // letter keeps its top on the x-height and still reaches below the
      // baseline (p, q keep their bowl on it).
      cell.erase(cell.begin() + static_cast<long>(r));
    } else if (Blank(cell.front())) {
      cell.erase(cell.begin());
    } else {
      std::string& above = cell[cell.size() - 2];
      for (int x = 0; x < kWidth; ++x)
        if (cell.back()[x] == '#') above[x] = '#';
      cell.pop_back();
    }
  }
  while (static_cast<int>(cell.size()) < kHeight) cell.push_back(std::string(kWidth, '.'));
  return cell;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: fontconv IN.pcf OUT.txt\n");
    return 2;
  }
  try {
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) throw std::runtime_error("cannot open the font");
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    fontconv::PcfFont font = fontconv::ReadPcf(bytes);
    if (font.ascent != 7 || font.descent != 2)
      throw std::runtime_error("expected a font 7 above and 2 below the baseline");
    std::ofstream out(argv[2], std::ios::binary);
    out << kWidth << ' ' << kHeight << '\n';
    int missing = 0;
    for (int code = 0; code < 256; ++code) {
      char32_t u = ShownCodePoint(code);
      auto it = font.glyphs.find(u);
      if (it == font.glyphs.end()) {
        std::fprintf(stderr, "fontconv: no glyph for code %d (U+%04X)\n", code, static_cast<unsigned>(u));
        ++missing;
        continue;
      }
      if (it->second.width != kWidth) throw std::runtime_error("glyph wider than 6 pixels");
      out << "code " << code << '\n';
      for (const std::string& row : Fit(u, Cell(font, it->second))) out << row << '\n';
    }
    if (!out) throw std::runtime_error("cannot write the font source");
    return missing ? 1 : 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "fontconv: %s: %s\n", argv[1], e.what());
    return 1;
  }
}
