/*
 * Moves the country table between PAISES.NDX and memory. Reading and writing keep the same order
 * of fields and pass each record through Check, so the limits hold in both directions. Loading
 * parses the whole table first and then spreads it over the name, coordinate and position tables
 * of the shared state.
 */
#include "data/country_index.h"

#include "data/text_file.h"
#include "platform/platform.h"

namespace data {
namespace {

void Check(const CountryIndexRecord& r, int k, const std::string& label) {
  auto fail = [&](const std::string& what) {
    platform::Fatal("Illegal function call: " + label + " record " + std::to_string(k) + " " + what);
  };
  // Sizes are counted in bytes, which equals characters in code page 850: a name of 22 passes, one
  // of 23 fails.
  auto limit = [&](const std::string& text, size_t max, const char* field) {
    if (text.size() > max)
      fail(std::string(field) + " longer than " + std::to_string(max) + " characters");
  };
  limit(r.name, kNameLimit, "name");
  limit(r.coordinate1, kCoordinate1Limit, "first coordinate");
  limit(r.coordinate2, kCoordinate2Limit, "second coordinate");
  if (r.x < kMapXMin || r.x > kMapXMax)
    fail("map x " + std::to_string(r.x) + " outside 0..319");
  // ShowPicture draws the world map from row 61 down, so a smaller y would lie above it.
  if (r.y < kMapYMin || r.y > kMapYMax)
    fail("map y " + std::to_string(r.y) + " outside 61..199");
}

}  // namespace

CountryIndex ReadCountryIndex(const std::string& path) {
  TextInput in = OpenTextInput(path);
  return ParseCountryIndex(in);
}

CountryIndex ParseCountryIndex(TextInput& in) {
  CountryIndex index;
  for (int k = 1; k <= kCountries; ++k) {
    CountryIndexRecord& r = index[k];
    std::string at = "record " + std::to_string(k);
    // List input carries no field names, so these five reads must keep the order in which
    // WriteCountryIndex puts the fields.
    r.name = InputText(in);
    r.coordinate1 = InputText(in);
    r.coordinate2 = InputText(in);
    r.x = InputNumber(in, at + " map x");
    r.y = InputNumber(in, at + " map y");
    Check(r, k, in.label);
  }
  return index;
}

void WriteCountryIndex(const std::string& path, const CountryIndex& index) {
  std::string label = FileLabel(path);
  std::string out;
  for (int k = 1; k <= kCountries; ++k) {
    const CountryIndexRecord& r = index[k];
    Check(r, k, label);
    std::string at = label + " record " + std::to_string(k);
    out += QuotedField(r.name, at + " name") + "," + QuotedField(r.coordinate1, at + " first coordinate") +
           "," + QuotedField(r.coordinate2, at + " second coordinate") + "," + std::to_string(r.x) + "," +
           std::to_string(r.y) + "\r\n";
  }
  // Reached only after all 187 records have passed, so a bad one leaves the old file as it was.
  WriteFileAtomic(path, out);
}

void LoadCountryIndex() {
  CountryIndex index = ReadCountryIndex(platform::DataFile("PAISES.NDX"));
  State& s = state();
  for (int k = 1; k <= kCountries; ++k) {
    s.countryNames[k] = index[k].name;
    s.coordinateTexts[k][1] = index[k].coordinate1;
    s.coordinateTexts[k][2] = index[k].coordinate2;
    s.mapPositions[k][1] = index[k].x;
    s.mapPositions[k][2] = index[k].y;
  }
}

}  // namespace data
