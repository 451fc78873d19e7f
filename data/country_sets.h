// The named country sets a teacher may choose instead of the continents:
// the Spanish-speaking countries, the European Union, Latin America and
// the Caribbean, the largest countries, and "Mi lista", which the teacher
// ticks country by country. The choice and the list are settings of
// AJUSTES.TXT; with no set chosen the continents of CONFIG.DAT decide, as
// they always have. The named sets' members come from
// data/country_set_table.h, which tools/world/sets.mjs builds from the
// Factbook extract (docs/countries.md gives the rules).
#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace data {

// The values of the setting conjunto_paises, which never move.
enum class CountrySet { kContinents = 0,
                        kSpanishSpeaking,
                        kEuropeanUnion,
                        kLatinAmerica,
                        kLargest,
                        kMyList };
constexpr int kCountrySetCount = 6;  // with kContinents

// Fewer countries than this make no journey: the game refuses the set.
constexpr int kFewestCountries = 4;

// The set in play (the setting, kContinents when none is chosen).
CountrySet ChosenSet();
// The name of the set in play, in code page 850 ("Unión Europea"), or ""
// when the continents decide: what the turn screen and the report show.
std::string CountrySetName();
// The name of any set, "" for kContinents, and its short form (at most 14
// characters, "América Latina") where a line has room for less.
std::string CountrySetName(CountrySet s);
std::string CountrySetShortName(CountrySet s);

// Whether country k (1..187) is in set s (false for kContinents). A
// country without a continent (number 87) is in no set: it has no facts.
bool InCountrySet(CountrySet s, int country);
// The members of a named set from the table, in increasing number.
std::span<const int> NamedSetMembers(CountrySet s);

// "Mi lista" as the setting holds it: country numbers in any order,
// separated by anything that is not a digit. Numbers outside 1..187, 87,
// and repeats are passed over, so a hand-edited file never stops the game.
std::vector<int> ParseCountryList(std::string_view text);
// The list as the setting writes it: increasing numbers, one blank apart.
std::string CountryListText(std::span<const int> countries);
// The teacher's list in play, and a change of it (kept in the settings).
std::vector<int> MyList();
void SetMyList(std::span<const int> countries);

}  // namespace data
