// PAISES.NDX, the country index: 187 records of name, two coordinate texts
// and the map position, read with list input.
#pragma once
#include <array>
#include <string>

#include "data/state.h"

namespace data {

constexpr int kNameLimit = 22;
constexpr int kCoordinate1Limit = 7;
constexpr int kCoordinate2Limit = 8;
constexpr int kMapXMin = 0, kMapXMax = 319, kMapYMin = 61, kMapYMax = 199;

struct CountryIndexRecord {
  std::string name;         // code page 850
  std::string coordinate1;  // e.g. "33N"
  std::string coordinate2;
  int x = 0, y = 0;  // on the world map, screen pixels
};
using CountryIndex = std::array<CountryIndexRecord, kCountries + 1>;  // 1..187

// Reads all 187 records. A field over its limit or a position off the map
// is rejected when the file is read ("Illegal function call: PAISES.NDX
// record 12 name longer than 22 characters"), since the screens that pad
// these texts to a fixed width cannot show it.
CountryIndex ReadCountryIndex(const std::string& path);
struct TextInput;
CountryIndex ParseCountryIndex(TextInput& in);
// Writes the 187 records, one line each, with the same checks.
void WriteCountryIndex(const std::string& path, const CountryIndex& index);

// Start-up: PAISES.NDX of the data directory into the country tables.
void LoadCountryIndex();

}  // namespace data
