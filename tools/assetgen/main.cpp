// assetgen: writes every data file of the program from UTF-8 sources through
// the data layer's writers, and prints any data file back (dump).
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <map>
#include <sstream>

#include "data/config_file.h"
#include "data/country_database.h"
#include "data/country_index.h"
#include "data/country_map.h"
#include "data/country_names.h"
#include "data/font_file.h"
#include "data/gif_writer.h"
#include "data/manual_file.h"
#include "data/palette_file.h"
#include "data/records_file.h"
#include "data/sprite_bundle.h"
#include "data/text_file.h"
#include "platform/files/cp850.h"
#include "platform/platform.h"
#include "tools/assetgen/dump.h"
#include "tools/assetgen/sources.h"

namespace assetgen {
namespace {

// Words of a line split at blanks and commas; '#' starts a comment.
std::vector<std::string> Words(std::string line, bool comments = true) {
  // Without a '#' find returns npos and the whole line stays. Font turns comments off because '#'
  // is a set pixel there.
  if (comments) line = line.substr(0, line.find('#'));
  // Separators become blanks, so "1,2,3" and "1 2 3" split alike and a run of separators makes no
  // empty words.
  for (char& c : line)
    if (c == ',' || c == '\t' || c == ';') c = ' ';
  std::istringstream ss(line);
  std::vector<std::string> out;
  for (std::string w; ss >> w;) out.push_back(w);
  return out;
}

// Builds a palette from lines of three levels, or of an index and three levels. A line without an
// index takes the one after the line before it: "10 0 0 0" followed by "63 63 63" sets entries 10
// and 11. Entries never mentioned stay zero, and a repeated index keeps its last levels.
int Palette(const std::string& in, const std::string& out) {
  platform::Palette pal{};
  int next = 0, n = 0;
  for (const std::string& line : ReadLines(in)) {
    ++n;
    auto w = Words(line);
    if (w.empty()) continue;
    if (w.size() != 3 && w.size() != 4) SourceError(in, n, "expected \"r g b\" or \"index r g b\"");
    int index = next;
    if (w.size() == 4) {
      long i = ParseInteger(w[0], in, n, "colour index");
      if (i < 0 || i > 255) SourceError(in, n, "colour index " + w[0] + " outside 0..255");
      index = static_cast<int>(i);
    } else if (next > 255) {
      // After entry 255 next is 256, so a line without an index has no place left; one with its
      // own index may still follow.
      SourceError(in, n, "more than 256 entries");
    }
    for (int k = 0; k < 3; ++k) {
      // Counting from the end of the line finds the levels with or without an index in front.
      long v = ParseInteger(w[w.size() - 3 + k], in, n, "level");
      if (v < 0 || v > 63) SourceError(in, n, "level " + std::to_string(v) + " outside 0..63");
      pal[3 * index + k] = static_cast<uint8_t>(v);
    }
    next = index + 1;
  }
  // Writing comes last, after every line has passed, so a faulty source leaves an existing output
  // file as it was. The other commands keep the same order.
  data::WritePalette(out, pal);
  return 0;
}

// Reads a size line and then blocks of "code N" followed by exactly height rows of '#' and '.'.
// Codes not given stay blank, because the record starts zeroed.
int Font(const std::string& in, const std::string& out) {
  auto lines = ReadLines(in);
  platform::FontRecord font{};
  size_t i = 0;
  // Moves i past blank lines. It runs only before the size line and between glyphs; inside a glyph
  // an empty line is a row without ink.
  auto skip_blank = [&] {
    while (i < lines.size() && Words(lines[i], false).empty()) ++i;
  };
  skip_blank();
  if (i >= lines.size()) SourceError(in, 0, "empty; expected \"width height\"");
  auto size = Words(lines[i], false);
  if (size.size() != 2) SourceError(in, static_cast<int>(i + 1), "expected \"width height\"");
  long width = ParseInteger(size[0], in, static_cast<int>(i + 1), "width");
  long height = ParseInteger(size[1], in, static_cast<int>(i + 1), "height");
  if (width < 1 || width > 8) SourceError(in, static_cast<int>(i + 1), "width outside 1..8");
  if (height < 1 || height > 16) SourceError(in, static_cast<int>(i + 1), "height outside 1..16");
  font[0] = static_cast<uint8_t>(width);
  font[1] = static_cast<uint8_t>(height);
  ++i;
  for (skip_blank(); i < lines.size(); skip_blank()) {
    // Remembers the line of the "code" heading, which the message about missing rows points to
    // after i has moved on.
    int at = static_cast<int>(i + 1);
    auto w = Words(lines[i], false);
    if (w.size() != 2 || w[0] != "code") SourceError(in, at, "expected \"code N\"");
    long code = ParseInteger(w[1], in, at, "code");
    if (code < 0 || code > 255) SourceError(in, at, "code " + w[1] + " outside 0..255");
    ++i;
    for (int r = 0; r < height; ++r, ++i) {
      if (i >= lines.size()) SourceError(in, at, "glyph " + w[1] + " has too few rows");
      // Blanks at the end are trimmed before the width test, and a row shorter than the width
      // leaves its right-hand pixels unset.
      std::string row = lines[i];
      while (!row.empty() && (row.back() == ' ' || row.back() == '\t')) row.pop_back();
      if (static_cast<long>(row.size()) > width)
        SourceError(in, static_cast<int>(i + 1), "row wider than " + std::to_string(width) + " pixels");
      // The leftmost character goes into the top bit, so "#.#" gives 0x80 + 0x20 = 0xA0.
      uint8_t bits = 0;
      for (size_t x = 0; x < row.size(); ++x) {
        if (row[x] == '#')
          bits |= static_cast<uint8_t>(0x80 >> x);
        else if (row[x] != '.')
          SourceError(in, static_cast<int>(i + 1), "rows are made of '#' and '.'");
      }
      // Each code has 16 bytes whatever the height, after the two size bytes: the first row of
      // code 65 is at 2 + 16 * 65 = 1042.
      font[2 + 16 * code + r] = bits;
    }
  }
  data::WriteFont(out, font);
  return 0;
}

// Keeps the PNG's pixel values as colour numbers and only chooses the table: the PAL file's levels
// when one is given, otherwise the PNG's own palette. Either is stored unscaled.
int Gif(const std::string& in, const std::string& out, const std::string& pal) {
  IndexedImage img = ReadIndexedPng(in);
  data::GifPicture p;
  p.width = img.width;
  p.height = img.height;
  p.pixels = img.pixels;
  if (!pal.empty()) {
    platform::Palette levels = data::ReadPalette(pal);
    p.table.assign(levels.begin(), levels.end());
  } else {
    // A grey PNG is accepted by ReadIndexedPng but brings no palette, so its colours have to come
    // from a PAL file.
    if (img.palette.empty()) SourceError(in, 0, "has no palette; give a PAL file");
    p.table = img.palette;
  }
  // Three bytes make a colour, so a table of 768 bytes has 256. The loop below then refuses pixels
  // that point past the table.
  p.colours = static_cast<int>(p.table.size() / 3);
  for (uint8_t v : p.pixels)
    if (v >= p.colours)
      SourceError(in, 0, "pixel value " + std::to_string(v) + " outside its palette of " + std::to_string(p.colours) + " colours");
  data::WriteGif(out, p);
  return 0;
}

// Packs the PNGs in the order given, each with its own slot size; images and slots stay parallel,
// entry for entry. The PNG palettes are not used, since the blocks take only size and pixels.
int Bundle(const std::string& out, const std::vector<std::string>& items) {
  std::vector<platform::Image> images;
  std::vector<int> slots;
  std::string label = data::FileLabel(out);
  for (size_t i = 0; i < items.size(); ++i) {
    // The first colon ends the slot size, so the image's path may itself contain colons.
    size_t colon = items[i].find(':');
    if (colon == std::string::npos) SourceError(items[i], 0, "expected SLOT:IMAGE.png");
    long slot = ParseInteger(items[i].substr(0, colon), items[i], 0, "slot size");
    if (slot < 4) SourceError(items[i], 0, "slot size below 4 bytes");
    std::string png = items[i].substr(colon + 1);
    IndexedImage img = ReadIndexedPng(png);
    platform::Image block = data::MakeImage(
        img.width, img.height, std::string_view(reinterpret_cast<const char*>(img.pixels.data()), img.pixels.size()));
    // Checked here, while the item's number and file name are at hand for the message, and before
    // the block is moved into the list.
    data::CheckImage(block, static_cast<int>(slot), label,
                     "image " + std::to_string(i + 1) + " (" + data::FileLabel(png) + ")");
    images.push_back(std::move(block));
    slots.push_back(static_cast<int>(slot));
  }
  data::WriteBundle(out, images, slots);
  return 0;
}

// Data rows of a CSV with a header line, each with the given column count.
std::vector<CsvRow> Table(const std::string& in, size_t columns, size_t rows) {
  auto all = ReadCsv(in);
  // The first row counts as the header whatever it holds; its column count is not checked.
  if (!all.empty()) all.erase(all.begin());
  for (const CsvRow& r : all)
    if (r.fields.size() != columns)
      SourceError(in, r.line, "expected " + std::to_string(columns) + " columns, found " + std::to_string(r.fields.size()));
  // A row count of 0 means that any number will do, as for the insets' table.
  if (rows && all.size() != rows)
    SourceError(in, 0, "expected " + std::to_string(rows) + " rows, found " + std::to_string(all.size()));
  return all;
}

// The row's position is the country's number: CSV rows count from 0 and the index from 1. Table
// has already made sure of the five columns and one row per country, so the subscripts below stay
// in range.
int Ndx(const std::string& in, const std::string& out) {
  auto rows = Table(in, 5, data::kCountries);
  data::CountryIndex index;
  for (int k = 1; k <= data::kCountries; ++k) {
    const CsvRow& r = rows[k - 1];
    index[k].name = platform::Utf8ToCp850(r.fields[0]);
    index[k].coordinate1 = platform::Utf8ToCp850(r.fields[1]);
    index[k].coordinate2 = platform::Utf8ToCp850(r.fields[2]);
    long x = ParseInteger(r.fields[3], in, r.line, "x");
    long y = ParseInteger(r.fields[4], in, r.line, "y");
    if (x < data::kMapXMin || x > data::kMapXMax) SourceError(in, r.line, "x " + r.fields[3] + " outside 0..319");
    if (y < data::kMapYMin || y > data::kMapYMax) SourceError(in, r.line, "y " + r.fields[4] + " outside 61..199");
    index[k].x = static_cast<int>(x);
    index[k].y = static_cast<int>(y);
  }
  data::WriteCountryIndex(out, index);
  return 0;
}

// The names as questions say them; each "de" form checked against its name.
int Names(const std::string& in, const std::string& out) {
  auto rows = Table(in, 3, data::kCountries);
  data::CountryNames names;
  for (int k = 1; k <= data::kCountries; ++k) {
    const CsvRow& r = rows[k - 1];
    // The first column is not stored; the row's position ties both forms to their country. Both
    // are converted before the test below, which therefore compares code page 850 text with code
    // page 850 text.
    names[k] = {platform::Utf8ToCp850(r.fields[1]), platform::Utf8ToCp850(r.fields[2])};
    if (!data::IsOfForm(names[k].full, names[k].of))
      SourceError(in, r.line, "\"" + r.fields[2] + "\" is not \"" + r.fields[1] + "\" after de, del, de la, de los or de las");
  }
  data::WriteFileAtomic(out, data::CountryNamesText(names));
  return 0;
}

int Dbf(const std::string& in, const std::string& out) {
  auto rows = Table(in, data::kFields, data::kCountries);
  std::vector<data::CountryFacts> records;
  for (const CsvRow& r : rows) {
    data::CountryFacts f;
    // Facts count their fields from 1, the CSV row from 0. The list of records itself starts at 0,
    // with the first country.
    for (int c = 1; c <= data::kFields; ++c) f[c] = platform::Utf8ToCp850(r.fields[c - 1]);
    records.push_back(f);
  }
  data::WriteCountryDatabase(out, records);
  return 0;
}

// Takes the values in reading order, however they are spread over the lines, so one per line or
// all on one line mean the same. Text after '#' is dropped, which lets the labelled printout of
// DumpConfig serve as a source.
int Config(const std::string& in, const std::string& out) {
  std::array<int32_t, data::kConfigValues + 1> v{};
  int count = 0, n = 0;
  for (const std::string& line : ReadLines(in)) {
    ++n;
    for (const std::string& w : Words(line)) {
      long x = ParseInteger(w, in, n, "value");
      // Counting before storing puts the first value in v[1], leaves v[0] unused and stops a
      // surplus value before it could be written past the end.
      if (++count > data::kConfigValues) SourceError(in, n, "more than 24 values");
      // Each value has to fit a signed 16-bit number, although it is held here in 32 bits.
      if (x < INT16_MIN || x > INT16_MAX) SourceError(in, n, "value " + w + " outside -32768..32767");
      v[count] = static_cast<int32_t>(x);
    }
  }
  if (count != data::kConfigValues) SourceError(in, 0, "has " + std::to_string(count) + " values, not 24");
  data::WriteConfig(out, data::ConfigFromValues(v));
  return 0;
}

int Records(const std::string& in, const std::string& out) {
  // Table is not used because the header is optional and there may be fewer rows than places. A
  // first field with anything but digits, blanks and minus signs, such as "score", marks a header.
  auto rows = ReadCsv(in);
  // A header line is skipped.
  if (!rows.empty() && !rows[0].fields.empty() &&
      rows[0].fields[0].find_first_not_of(" 0123456789-") != std::string::npos)
    rows.erase(rows.begin());
  // With more than kRecords rows, the row at that subscript is the first one too many, and its
  // line goes into the message.
  if (rows.size() > data::kRecords) SourceError(in, rows[data::kRecords].line, "more than 10 rows");
  data::RecordsTable t;
  for (size_t i = 0; i < rows.size(); ++i) {
    const CsvRow& r = rows[i];
    if (r.fields.size() != 2) SourceError(in, r.line, "expected score,name");
    long score = ParseInteger(r.fields[0], in, r.line, "score");
    if (score < 0 || score > data::kMaxScore) SourceError(in, r.line, "score outside 0..99999");
    std::string name = platform::Utf8ToCp850(r.fields[1]);
    // The length is taken after conversion, so an accented letter counts as one character and not
    // as its two UTF-8 bytes.
    if (name.size() > 8) SourceError(in, r.line, "name longer than 8 characters");
    // Places count from 1 and follow the order of the source; no sorting is done here. Places
    // without a row keep what RecordsTable starts with.
    t.scores[i + 1] = static_cast<int32_t>(score);
    t.names[i + 1] = name;
  }
  data::WriteRecords(out, t);
  return 0;
}

int Manual(const std::string& in, const std::string& out) {
  std::vector<std::string> lines;
  // Empty lines are kept as lines of their own, so the spacing of the text carries over.
  for (const std::string& l : ReadLines(in)) lines.push_back(platform::Utf8ToCp850(l));
  data::WriteManual(out, lines);
  return 0;
}

// PAISES.MAP from the world's country raster and the insets' table, whose
// pictures lie beside it in insets/ (inset_N.png and inset_N_ids.png).
int CountryMapFile(const std::string& ids, const std::string& table, const std::string& out) {
  // Turns a picture whose pixel values are country numbers into a raster. Values are unsigned, so
  // only the upper bound needs a test.
  auto raster = [](const IndexedImage& img) {
    for (uint8_t v : img.pixels)
      if (v > data::kCountries) SourceError("", 0, "country " + std::to_string(v) + " past the list");
    return data::CountryRaster{img.width, img.height, img.pixels};
  };
  data::CountryMap map;
  const IndexedImage world = ReadIndexedPng(ids);
  if (world.width != data::kMapWidth || world.height != data::kMapHeight) SourceError(ids, 0, "is not 320 x 139");
  map.world = raster(world);
  // Keeps the table's directory with its slash: maps/insets.csv leads to maps/insets/. Without a
  // slash find_last_of gives npos, npos + 1 is 0, and the path is plain insets/.
  const std::string dir = table.substr(0, table.find_last_of('/') + 1) + "insets/";
  auto rows = Table(table, 7, 0);
  for (size_t n = 0; n < rows.size(); ++n) {
    const CsvRow& r = rows[n];
    data::MapInset i;
    i.name = platform::Utf8ToCp850(r.fields[0]);
    i.x1 = static_cast<int>(ParseInteger(r.fields[1], table, r.line, "x1"));
    i.y1 = static_cast<int>(ParseInteger(r.fields[2], table, r.line, "y1"));
    i.x2 = static_cast<int>(ParseInteger(r.fields[3], table, r.line, "x2"));
    i.y2 = static_cast<int>(ParseInteger(r.fields[4], table, r.line, "y2"));
    // Row order picks the pictures: the first data row goes with inset_1.png and inset_1_ids.png.
    // Moving a row means renaming the files.
    const std::string base = dir + "inset_" + std::to_string(n + 1);
    const IndexedImage pic = ReadIndexedPng(base + ".png"), nums = ReadIndexedPng(base + "_ids.png");
    // The picture and its country numbers are matched pixel by pixel, so their sizes must agree.
    if (pic.width != nums.width || pic.height != nums.height) SourceError(base + ".png", 0, "differs in size from its raster");
    // Compared as text, so the columns need plain numbers: "064" does not match a width of 64.
    if (std::to_string(pic.width) != r.fields[5] || std::to_string(pic.height) != r.fields[6])
      SourceError(table, r.line, "size differs from the picture's");
    i.countries = raster(nums);
    i.picture = pic.pixels;
    map.insets.push_back(std::move(i));
  }
  data::WriteCountryMap(out, map);
  return 0;
}

// Goes to the error stream, which keeps it out of a redirected dump. The result 2 sets a wrong
// call apart from a failed command, which ends with 1.
int Usage() {
  std::cerr << "usage: assetgen palette IN.txt OUT.PAL\n"
               "       assetgen font IN.txt OUT.SET\n"
               "       assetgen gif IN.png OUT.gif [PALETTE.PAL]\n"
               "       assetgen bundle OUT.DBG SLOT:IN.png ...\n"
               "       assetgen ndx IN.csv OUT.NDX\n"
               "       assetgen dbf IN.csv OUT.DBF\n"
               "       assetgen names IN.csv OUT.TXT\n"
               "       assetgen countrymap IDS.png INSETS.csv OUT.MAP\n"
               "       assetgen config IN.txt OUT.DAT\n"
               "       assetgen records IN.csv OUT.DAT\n"
               "       assetgen manual IN.txt OUT.DOC\n"
               "       assetgen dump FILE [KIND]\n"
               "       assetgen png FILE[:N] OUT.png [PALETTE.PAL]\n";
  return 2;
}

// Picks the command by its name and the number of arguments after it. A wrong count falls through
// to the usage text just as an unknown name does.
int Run(const std::vector<std::string>& a) {
  if (a.empty()) return Usage();
  const std::string& cmd = a[0];
  size_t n = a.size() - 1;
  if (cmd == "palette" && n == 2) return Palette(a[1], a[2]);
  if (cmd == "font" && n == 2) return Font(a[1], a[2]);
  // A palette left out is passed on as an empty string, which Gif and ToPng take as none given.
  if (cmd == "gif" && (n == 2 || n == 3)) return Gif(a[1], a[2], n == 3 ? a[3] : "");
  // The output comes first here because the list of items after it is open-ended.
  if (cmd == "bundle" && n >= 2) return Bundle(a[1], std::vector<std::string>(a.begin() + 2, a.end()));
  if (cmd == "ndx" && n == 2) return Ndx(a[1], a[2]);
  if (cmd == "dbf" && n == 2) return Dbf(a[1], a[2]);
  if (cmd == "names" && n == 2) return Names(a[1], a[2]);
  if (cmd == "countrymap" && n == 3) return CountryMapFile(a[1], a[2], a[3]);
  if (cmd == "config" && n == 2) return Config(a[1], a[2]);
  if (cmd == "records" && n == 2) return Records(a[1], a[2]);
  if (cmd == "manual" && n == 2) return Manual(a[1], a[2]);
  if (cmd == "dump" && (n == 1 || n == 2)) return Dump(a[1], n == 2 ? a[2] : "", std::cout);
  if (cmd == "png" && (n == 2 || n == 3)) return ToPng(a[1], a[2], n == 3 ? a[3] : "");
  return Usage();
}

}  // namespace
}  // namespace assetgen

// The exit status is 0 on success, 1 when a command failed with a FatalError and 2 for a wrong
// call. Commands need no error returns of their own: the exception carries the message up to here.
int main(int argc, char** argv) {
  try {
    return assetgen::Run(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const platform::FatalError& e) {
    std::cerr << "assetgen: " << e.message << "\n";
    return 1;
  }
}
