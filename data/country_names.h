// NOMBRES.TXT, the countries' names as a question says them: the full name
// (never the list's abbreviation) and its form after "de", article and
// contraction included ("de Kenia", "del Perú", "de los Países Bajos").
// One line a country in country-number order: two quoted fields, CR LF.
#pragma once
#include <array>
#include <string>

#include "data/state.h"

namespace data {

// Whether of is full after "de", "del", "de la", "de los" or "de las".
bool IsOfForm(const std::string& full, const std::string& of);
// The place after "en": "en el Perú", "en Kenia".
std::string InForm(const std::string& of);

// The file's bytes for names; fails with "Illegal function call: what holds a
// double quote or line end" for a name that cannot be written.
std::string CountryNamesText(const CountryNames& names);
// Reads and checks the file: "Illegal function call: NOMBRES.TXT record N"
// for an empty name or a "de" form that is not the full name after "de" and
// its article, the list input's messages for a short file.
CountryNames ReadCountryNames(const std::string& path);
// Start-up: reads the data folder's NOMBRES.TXT into the data state.
void LoadCountryNames();
// Country k's names (1..kCountries); loads the file the first time when
// start-up has not. Country 0 and others outside are "el país".
CountryName CountryNameOf(int k);

}  // namespace data
