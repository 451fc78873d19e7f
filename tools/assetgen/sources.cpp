/*
 * Reads the tool's sources, which are UTF-8 text, CSV tables and whole numbers, and reads and
 * writes indexed PNGs through libpng. ReadCsv builds on ReadLines and keeps each row's line
 * number, so that later checks can name the line through SourceError. Code after a SourceError
 * call counts on it not returning. The PNG functions hold libpng's handles in structs whose
 * destructors release them, and leave the calls that may jump to small helpers returning false on
 * failure.
 */
#include "tools/assetgen/sources.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "data/text_file.h"
#include "platform/platform.h"

namespace assetgen {

void SourceError(const std::string& path, int line, const std::string& what) {
  std::string at = data::FileLabel(path);
  if (line > 0) at += " line " + std::to_string(line);
  platform::Fatal(at + ": " + what);
}

// Ends a line at CR, LF or CR LF. Empty lines are kept, so an entry's position plus one is its
// line number in the file.
std::vector<std::string> ReadLines(const std::string& path) {
  std::string bytes = data::ReadWholeFile(path);
  // A UTF-8 byte order mark would otherwise stick to the first word or field.
  if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) bytes.erase(0, 3);
  std::vector<std::string> lines;
  std::string cur;
  for (size_t i = 0; i < bytes.size(); ++i) {
    char c = bytes[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(cur);
      cur.clear();
      // Takes the LF of a CR LF pair along; counted separately it would add an empty line after
      // each line.
      if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    } else {
      cur += c;
    }
  }
  // Keeps a last line without a line break; a file ending in a break gets no extra empty line.
  if (!cur.empty()) lines.push_back(cur);
  return lines;
}

// Splits each line by itself, so a quoted field cannot run over a line break. Blank lines give no
// row but still count in the line number.
std::vector<CsvRow> ReadCsv(const std::string& path) {
  std::vector<CsvRow> rows;
  int n = 0;
  for (const std::string& text : ReadLines(path)) {
    ++n;
    if (text.find_first_not_of(" \t") == std::string::npos) continue;
    CsvRow row;
    row.line = n;
    std::string field;
    // was_quoted stays set until the next comma, so text between a closing quote and that comma is
    // dropped.
    bool quoted = false, was_quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
      char c = text[i];
      if (quoted) {
        // Two quotes inside a quoted field stand for one: "a ""b""",5 gives the fields a "b" and
        // 5.
        if (c == '"' && i + 1 < text.size() && text[i + 1] == '"')
          field += '"', ++i;
        else if (c == '"')
          quoted = false;
        else
          field += c;
      } else if (c == '"' && !was_quoted && field.find_first_not_of(' ') == std::string::npos) {
        // A quote opens a field only when nothing but spaces came before it, and those spaces are
        // thrown away.
        field.clear();
        quoted = was_quoted = true;
      } else if (c == ',') {
        row.fields.push_back(field);
        field.clear();
        was_quoted = false;
      } else if (!was_quoted) {
        field += c;
      }
    }
    if (quoted) SourceError(path, n, "unterminated quoted field");
    // The last field has no comma after it; a line ending in a comma thus gets an empty last
    // field.
    row.fields.push_back(field);
    rows.push_back(std::move(row));
  }
  return rows;
}

// Accepts one decimal number with blanks around it; empty text, trailing characters as in "12x"
// and values too large for long end in SourceError.
long ParseInteger(const std::string& text, const std::string& path, int line, const std::string& what) {
  size_t a = text.find_first_not_of(" \t"), b = text.find_last_not_of(" \t");
  std::string t = a == std::string::npos ? "" : text.substr(a, b - a + 1);
  char* end = nullptr;
  // strtol sets errno on overflow but does not clear it, so an older value would look like an
  // error.
  errno = 0;
  long v = t.empty() ? 0 : std::strtol(t.c_str(), &end, 10);
  if (t.empty() || *end != '\0' || errno == ERANGE)
    SourceError(path, line, what + " \"" + text + "\" is not a whole number");
  return v;
}

namespace {

struct PngFile {
  FILE* f = nullptr;
  png_structp png = nullptr;
  png_infop info = nullptr;
  // Runs on a thrown error too. The info pointer may still be null when only the first libpng call
  // succeeded.
  ~PngFile() {
    if (png) png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    if (f) std::fclose(f);
  }
};

struct PngOut {
  FILE* f = nullptr;
  png_structp png = nullptr;
  png_infop info = nullptr;
  ~PngOut() {
    if (png) png_destroy_write_struct(&png, info ? &info : nullptr);
    if (f) std::fclose(f);
  }
};

}  // namespace

// libpng reports errors by longjmp: each step runs under its own setjmp and
// makes no C++ objects after it.
namespace {

// libpng requires that an error handler does not return; the jump lands in the setjmp of the
// helper then running.
void Quiet(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void QuietWarning(png_structp, png_const_charp) {}

bool ReadHeader(png_structp png, png_infop info, FILE* f, int& type, int& depth) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_init_io(png, f);
  png_read_info(png, info);
  // Type and depth are taken before the conversions below, so the caller judges the file's own
  // format.
  type = png_get_color_type(png, info);
  depth = png_get_bit_depth(png, info);
  // Spreads packed pixels of 1, 2 or 4 bits to one byte each without changing their values, which
  // matters because they are colour numbers.
  if (depth < 8) png_set_packing(png);
  if (depth == 16) png_set_strip_16(png);
  // Makes libpng's row size reflect the conversions; ReadIndexedPng checks that size against the
  // width.
  png_read_update_info(png, info);
  return true;
}

bool ReadRows(png_structp png, png_bytep* rows) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_image(png, rows);
  return true;
}

bool WriteAll(png_structp png, png_infop info, FILE* f, int w, int h, png_colorp plte, png_bytep* rows) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_init_io(png, f);
  png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_PLTE(png, info, plte, 256);
  png_write_info(png, info);
  png_write_image(png, rows);
  png_write_end(png, info);
  return true;
}

}  // namespace

IndexedImage ReadIndexedPng(const std::string& path) {
  PngFile p;
  p.f = std::fopen(path.c_str(), "rb");
  if (!p.f) platform::Fatal("File not found: " + data::FileLabel(path));
  p.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Quiet, QuietWarning);
  p.info = p.png ? png_create_info_struct(p.png) : nullptr;
  int type = 0, depth = 0;
  if (!p.info || !ReadHeader(p.png, p.info, p.f, type, depth))
    SourceError(path, 0, "is not a readable PNG image");
  // Grey samples are taken as colour numbers as they stand; such an image usually comes back with
  // an empty palette.
  if (type != PNG_COLOR_TYPE_PALETTE && !(type == PNG_COLOR_TYPE_GRAY && depth <= 8))
    SourceError(path, 0, "is not an indexed (palette or 8-bit grey) image");
  IndexedImage img;
  img.width = static_cast<int>(png_get_image_width(p.png, p.info));
  img.height = static_cast<int>(png_get_image_height(p.png, p.info));
  // Each row gets exactly width bytes below, so a longer row would be written past its place.
  if (png_get_rowbytes(p.png, p.info) != static_cast<size_t>(img.width))
    SourceError(path, 0, "is not an indexed (palette or 8-bit grey) image");
  img.pixels.resize(static_cast<size_t>(img.width) * img.height);
  std::vector<png_bytep> rows(img.height);
  // The row pointers lead into the pixel buffer, which must not be resized until the rows are
  // read.
  for (int y = 0; y < img.height; ++y) rows[y] = img.pixels.data() + static_cast<size_t>(y) * img.width;
  if (!ReadRows(p.png, rows.data())) SourceError(path, 0, "is not a readable PNG image");
  png_colorp plte = nullptr;
  int n = 0;
  if (png_get_PLTE(p.png, p.info, &plte, &n) == PNG_INFO_PLTE)
    for (int i = 0; i < n; ++i) img.palette.insert(img.palette.end(), {plte[i].red, plte[i].green, plte[i].blue});
  return img;
}

void WriteIndexedPng(const std::string& path, const IndexedImage& img) {
  // The file always gets 256 colours; entries the palette does not reach stay black.
  std::vector<png_color> plte(256);
  for (int i = 0; i < 256 && 3 * i + 2 < static_cast<int>(img.palette.size()); ++i)
    plte[i] = png_color{img.palette[3 * i], img.palette[3 * i + 1], img.palette[3 * i + 2]};
  // libpng takes row pointers to non-const bytes, so it is given a copy of the pixels.
  std::vector<uint8_t> pixels = img.pixels;
  std::vector<png_bytep> rows(img.height);
  for (int y = 0; y < img.height; ++y) rows[y] = pixels.data() + static_cast<size_t>(y) * img.width;
  PngOut p;
  p.f = std::fopen(path.c_str(), "wb");
  p.png = p.f ? png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, Quiet, QuietWarning) : nullptr;
  p.info = p.png ? png_create_info_struct(p.png) : nullptr;
  if (!p.info || !WriteAll(p.png, p.info, p.f, img.width, img.height, plte.data(), rows.data()))
    platform::Fatal("Path/File access error: " + data::FileLabel(path));
}

}  // namespace assetgen
