/*
 * Keeps the countries' names in the data state: reading refuses a pair whose second field is not
 * the first behind one of the "de" forms, and writing gives the same two quoted fields back.
 * CountryNameOf loads the table on first use when nothing has done so before, so its callers
 * depend on no order of start-up.
 */
#include "data/country_names.h"

#include "data/text_file.h"
#include "platform/platform.h"

namespace data {

bool IsOfForm(const std::string& full, const std::string& of) {
  if (full.empty()) return false;
  for (const char* before : {"de ", "del ", "de la ", "de los ", "de las "})
    if (of == before + full) return true;
  return false;
}

std::string InForm(const std::string& of) {
  // "del Perú" drops four characters and gets its article back, since Spanish contracts "de el"
  // but not "en el". "de los Países Bajos" takes the next branch and keeps its article: "en los
  // Países Bajos".
  if (of.starts_with("del ")) return "en el " + of.substr(4);
  if (of.starts_with("de ")) return "en " + of.substr(3);
  return "en " + of;
}

std::string CountryNamesText(const CountryNames& names) {
  std::string out;
  for (int k = 1; k <= kCountries; ++k) {
    const std::string what = "country " + std::to_string(k);
    out += QuotedField(names[k].full, what) + "," + QuotedField(names[k].of, what) + "\r\n";
  }
  return out;
}

CountryNames ReadCountryNames(const std::string& path) {
  TextInput in = OpenTextInput(path, kSmallFileLimit);
  CountryNames names;
  for (int k = 1; k <= kCountries; ++k) {
    names[k].full = InputText(in);
    names[k].of = InputText(in);
    if (!IsOfForm(names[k].full, names[k].of))
      platform::Fatal("Illegal function call: " + in.label + " record " + std::to_string(k));
  }
  return names;
}

void LoadCountryNames() {
  state().names = ReadCountryNames(platform::DataFile("NOMBRES.TXT"));
  state().namesLoaded = true;
}

CountryName CountryNameOf(int k) {
  // Answered before the table is loaded or indexed; byte A1 is í in code page 850.
  if (k < 1 || k > kCountries) return {"pa\xA1s", "del pa\xA1s"};
  if (!state().namesLoaded) LoadCountryNames();
  return state().names[static_cast<size_t>(k)];
}

}  // namespace data
