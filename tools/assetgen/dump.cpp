/*
 * Prints a binary data file as text, or saves one picture of it as an indexed PNG. Dump picks a
 * printer by kind, which comes from the caller or, when that is empty, from the file's name; ToPng
 * takes a whole GIF or one numbered image of a bundle. Both bundle routes first work out the slot
 * sizes, because the bundle reader needs them to find the images. Text held in code page 850
 * becomes UTF-8 on its way out.
 */
#include "tools/assetgen/dump.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "data/config_file.h"
#include "data/country_database.h"
#include "data/country_index.h"
#include "data/font_file.h"
#include "data/gif_writer.h"
#include "data/manual_file.h"
#include "data/palette_file.h"
#include "data/records_file.h"
#include "data/sprite_bundle.h"
#include "data/text_file.h"
#include "platform/files/cp850.h"
#include "platform/platform.h"
#include "tools/assetgen/sources.h"

namespace assetgen {
namespace {

// The cast to unsigned char is needed because toupper is undefined for negative values, which
// bytes above 127 would be where char is signed.
std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// The size test comes first: with a tail longer than s the subtraction would wrap round.
bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Compares in upper case, so the case of the file's name does not matter. DBG and DAT files need
// their full names because those extensions cover several layouts; the other kinds follow from the
// extension alone.
std::string KindOf(const std::string& path) {
  std::string name = Upper(data::FileLabel(path));
  if (name == "GRAFICOS.DBG") return "graficos";
  if (name == "BANDERAS.DBG") return "banderas";
  if (name == "AVIONES.DBG") return "aviones";
  if (name == "CONFIG.DAT") return "config";
  if (name == "RECORDS.DAT") return "records";
  if (EndsWith(name, ".PAL")) return "palette";
  if (EndsWith(name, ".SET")) return "font";
  if (EndsWith(name, ".GIF") || EndsWith(name, ".000")) return "gif";
  if (EndsWith(name, ".NDX")) return "ndx";
  if (EndsWith(name, ".DBF")) return "dbf";
  if (EndsWith(name, ".DOC")) return "manual";
  platform::Fatal(data::FileLabel(path) +
                  ": kind not known from the name; give one of palette, font, gif, graficos, "
                  "banderas, aviones, bundle:SLOT, ndx, dbf, config, records, manual");
}

// Always quotes the field and doubles the quotes inside it, so commas and outer blanks survive;
// a"b comes out as "a""b", which ReadCsv turns back into a"b.
std::string Csv(const std::string& cp850) {
  std::string s = platform::Cp850ToUtf8(cp850), out = "\"";
  for (char c : s) out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + "\"";
}

// One slot size in bytes per image, in file order. Only graficos has a table of differing sizes;
// the other kinds repeat one size.
std::vector<int> SlotsOf(const std::string& kind, const std::string& path) {
  if (kind == "graficos") return {data::kGraphicsSlots.begin(), data::kGraphicsSlots.end()};
  // Round brackets give kAeroplanes copies of the size; braces would give a list of just two
  // numbers.
  if (kind == "aviones") return std::vector<int>(data::kAeroplanes, data::kAeroplaneSlot);
  int slot = data::kFlagSlot;
  if (kind.rfind("bundle:", 0) == 0) {
    slot = static_cast<int>(ParseInteger(kind.substr(7), kind, 0, "slot size"));
    // An image's pixels start at byte 4, so a smaller slot could not hold even an empty one. The
    // test also keeps zero out of the division below.
    if (slot < 4) SourceError(kind, 0, "slot size below 4 bytes");
  }
  size_t size = data::ReadWholeFile(path).size();
  if (kind == "banderas") return std::vector<int>(data::kCountries, slot);
  // The image count follows from the file size: bundle:1000 on 3500 bytes gives three slots and
  // leaves the rest out. A file shorter than one slot still counts as one.
  return std::vector<int>(std::max<size_t>(1, size / slot), slot);
}

void DumpImage(const platform::Image& img, std::ostream& out) {
  int w = data::BlockWidth(img), h = data::BlockHeight(img);
  char hex[4];
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      std::snprintf(hex, sizeof hex, "%02X", img[4 + static_cast<size_t>(y) * w + x]);
      // The first pixel of a row gets two blanks as an indent, the others one as a separator.
      out << (x ? " " : "  ") << hex;
    }
    out << "\n";
  }
}

void DumpPalette(const std::string& path, std::ostream& out) {
  platform::Palette p = data::ReadPalette(path);
  // Palette in main.cpp drops text after '#', so this heading does not disturb reading the
  // printout back.
  out << "# index red green blue (levels 0..63)\n";
  for (int i = 0; i < 256; ++i)
    out << i << " " << int(p[3 * i]) << " " << int(p[3 * i + 1]) << " " << int(p[3 * i + 2]) << "\n";
}

// The record holds width, height and then 16 bytes per code, one byte per row, whatever the
// height. The leftmost pixel is the top bit.
void DumpFont(const std::string& path, std::ostream& out) {
  platform::FontRecord f = data::ReadFont(path);
  int w = f[0], h = f[1];
  out << w << " " << h << "\n";
  for (int c = 0; c < 256; ++c) {
    const uint8_t* g = &f[2 + 16 * c];
    bool any = false;
    // Only the w leftmost bits count as ink: for w = 5 the mask is 0x7F8, whose low byte F8 covers
    // the five top bits.
    for (int r = 0; r < h; ++r) any = any || (g[r] & (0xFF00 >> w));
    // Blank glyphs are left out; Font starts from a zeroed record, so they come back blank.
    if (!any) continue;
    out << "code " << c << "\n";
    for (int r = 0; r < h; ++r) {
      for (int x = 0; x < w; ++x) out << ((g[r] & (0x80 >> x)) ? '#' : '.');
      out << "\n";
    }
  }
}

void DumpGif(const std::string& path, std::ostream& out) {
  data::GifPicture p = data::ReadGif(path);
  out << "GIF87a " << p.width << " x " << p.height << ", " << p.colours << " colours\n";
  for (int i = 0; i < p.colours; ++i)
    out << "colour " << i << " " << int(p.table[3 * i]) << " " << int(p.table[3 * i + 1]) << " "
        << int(p.table[3 * i + 2]) << "\n";
  // Puts the pixels in the same block form as bundle images, so that DumpImage serves for both.
  platform::Image img = data::MakeImage(
      p.width, p.height, std::string_view(reinterpret_cast<const char*>(p.pixels.data()), p.pixels.size()));
  DumpImage(img, out);
}

void DumpBundle(const std::string& path, const std::string& kind, std::ostream& out) {
  auto slots = SlotsOf(kind, path);
  auto images = data::ReadBundle(path, slots);
  // Offsets add up slot sizes, not picture sizes, since an image may be smaller than its slot:
  // with slots of 1000 bytes the third image is at 2000.
  int64_t at = 0;
  for (size_t i = 0; i < images.size(); ++i) {
    out << "image " << i + 1 << " at byte " << at << ", slot " << slots[i] << " bytes: "
        << data::BlockWidth(images[i]) << " x " << data::BlockHeight(images[i]) << "\n";
    DumpImage(images[i], out);
    at += slots[i];
  }
}

void DumpNdx(const std::string& path, std::ostream& out) {
  data::CountryIndex index = data::ReadCountryIndex(path);
  out << "name,coord1,coord2,x,y\n";
  for (int k = 1; k <= data::kCountries; ++k)
    out << Csv(index[k].name) << "," << Csv(index[k].coordinate1) << "," << Csv(index[k].coordinate2) << ","
        << index[k].x << "," << index[k].y << "\n";
}

void DumpDbf(const std::string& path, std::ostream& out) {
  data::CheckCountryDatabase(path);
  out << "area,capital,density,urban,government,ethnic,religion,import,export,farm\n";
  for (int n = 1; n <= data::kCountries; ++n) {
    data::CountryFacts f = data::RecordFields(data::ReadCountryRecord(path, n));
    for (int c = 1; c <= data::kFields; ++c) out << (c > 1 ? "," : "") << Csv(f[c]);
    out << "\n";
  }
}

void DumpConfig(const std::string& path, std::ostream& out) {
  // The empty first entry lines the labels up with values counted from 1. There must be a label
  // for each value up to kConfigValues.
  static const char* const kNames[] = {
      "",
      "category 1 Superficies", "category 2 Capitales", "category 3 Densidad de población",
      "category 4 Urbanización", "category 5 Gobierno", "category 6 Grupos étnicos",
      "category 7 Religión", "category 8 Importaciones", "category 9 Exportaciones",
      "category 10 Agricultura", "continent América", "continent África", "continent Asia",
      "continent Europa", "continent Oceanía", "jokers at start", "money at start",
      "failure limit", "origin (list position)", "sound card port choice",
      "sound card interrupt choice", "sound card DMA choice", "music", "sound effects"};
  auto v = data::ConfigValues(data::ReadConfig(path));
  for (int i = 1; i <= data::kConfigValues; ++i) out << v[i] << "  # " << i << " " << kNames[i] << "\n";
}

void DumpRecords(const std::string& path, std::ostream& out) {
  data::RecordsTable t = data::ReadRecords(path);
  // The letters in this heading are what Records recognises a header line by.
  out << "score,name\n";
  for (int i = 1; i <= data::kRecords; ++i) out << t.scores[i] << "," << Csv(t.names[i]) << "\n";
}

void DumpManual(const std::string& path, std::ostream& out) {
  data::Manual m = data::ReadManual(path);
  for (int i = 1; i <= m.count; ++i) out << platform::Cp850ToUtf8(m.lines[i]) << "\n";
}

}  // namespace

// A given kind wins over the name, which lets a file with an unfamiliar name be printed. An
// unknown kind ends in Fatal before the file is opened.
int Dump(const std::string& path, const std::string& given, std::ostream& out) {
  std::string kind = given.empty() ? KindOf(path) : given;
  if (kind == "palette")
    DumpPalette(path, out);
  else if (kind == "font")
    DumpFont(path, out);
  else if (kind == "gif")
    DumpGif(path, out);
  else if (kind == "graficos" || kind == "banderas" || kind == "aviones" || kind.rfind("bundle:", 0) == 0)
    DumpBundle(path, kind, out);
  else if (kind == "ndx")
    DumpNdx(path, out);
  else if (kind == "dbf")
    DumpDbf(path, out);
  else if (kind == "config")
    DumpConfig(path, out);
  else if (kind == "records")
    DumpRecords(path, out);
  else if (kind == "manual")
    DumpManual(path, out);
  else
    platform::Fatal("unknown kind " + kind);
  return 0;
}

int ToPng(const std::string& source, const std::string& png, const std::string& palette) {
  IndexedImage out;
  // The last colon parts file from image number: GRAFICOS.DBG:5 asks for image 5. A source without
  // a colon is read as a GIF.
  size_t colon = source.rfind(':');
  if (colon == std::string::npos) {
    data::GifPicture p = data::ReadGif(source);
    out.width = p.width;
    out.height = p.height;
    out.pixels = p.pixels;
    out.palette = p.table;
    // A table of 6-bit levels is shown at full brightness.
    if (std::all_of(p.table.begin(), p.table.end(), [](uint8_t v) { return v <= 63; }))
      for (uint8_t& v : out.palette) v = static_cast<uint8_t>(v * 255 / 63);
  } else {
    std::string path = source.substr(0, colon);
    long n = ParseInteger(source.substr(colon + 1), source, 0, "image number");
    // The kind comes from the name alone here, so bundle:SLOT cannot be asked for.
    auto slots = SlotsOf(KindOf(path), path);
    if (n < 1 || n > static_cast<long>(slots.size())) SourceError(source, 0, "no such image");
    auto images = data::ReadBundle(path, slots);
    const platform::Image& img = images[n - 1];
    out.width = data::BlockWidth(img);
    out.height = data::BlockHeight(img);
    // Skips the four bytes ahead of the pixels.
    out.pixels.assign(img.begin() + 4, img.end());
    if (palette.empty()) SourceError(source, 0, "give a PAL file for the colours");
  }
  // A given palette also replaces a GIF's own table.
  if (!palette.empty()) {
    platform::Palette p = data::ReadPalette(palette);
    out.palette.assign(p.begin(), p.end());
    // Multiplying before dividing keeps the full range: 63 gives 255 and 32 gives 129, while a
    // factor of 255 / 63 = 4 would stop at 252.
    for (uint8_t& v : out.palette) v = static_cast<uint8_t>(v * 255 / 63);
  }
  WriteIndexedPng(png, out);
  return 0;
}

}  // namespace assetgen
