// PAISES.MAP: which country each pixel of the world map shows, for clicks
// on it, and the insets of the crowded parts of the world, each a picture
// in the map's colours with its own raster of countries and the frame on
// the world map that opens it. Made by tools/world from the same shapes as
// PLANISF.000. Little-endian:
//   "MAPA", version 1, number of insets, width, height (16 bits each),
//   width x height country numbers (0: sea or a land not in the game),
//   then per inset: name length, name (code page 850), frame x1 y1 x2 y2
//   (16 bits; x2 past 319 goes on at the left edge), width, height, the
//   picture's palette indices, the country numbers,
//   and a CRC-32 of everything before it.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace data {

constexpr int kMapWidth = 320;
constexpr int kMapHeight = 139;
constexpr int kMapTop = 61;  // the screen row of the map's first row

struct CountryRaster {
  int width = 0, height = 0;
  std::vector<uint8_t> ids;  // row by row
  std::vector<int> pixels;   // how many pixels each number 0..255 has (CountPixels)
  int At(int x, int y) const {
    return x < 0 || y < 0 || x >= width || y >= height ? 0 : ids[static_cast<size_t>(y) * width + x];
  }
};

// Fills raster.pixels from its ids.
void CountPixels(CountryRaster& raster);

struct MapInset {
  std::string name;                    // code page 850
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // the frame in map pixels
  CountryRaster countries;
  std::vector<uint8_t> picture;  // palette indices, as countries.ids
  // Whether map pixel (x, y) lies in the frame, the map wrapping round.
  bool FrameHolds(int x, int y) const;
};

struct CountryMap {
  CountryRaster world;
  std::vector<MapInset> insets;
};

// The file's bytes for a map, and back: "Input past end of file: NAME",
// "Illegal function call: NAME is not a country map", "... is not 320 x
// 139", "... country 200" (a number past the list), "... is damaged" (the
// checksum or bytes after it).
std::string CountryMapBytes(const CountryMap& map);
CountryMap ParseCountryMap(const std::string& label, std::string_view bytes);
void WriteCountryMap(const std::string& path, const CountryMap& map);

// PAISES.MAP of the data directory into data::state().countryMap; a fatal
// error naming the file when it cannot be read whole.
void LoadCountryMap();

}  // namespace data
