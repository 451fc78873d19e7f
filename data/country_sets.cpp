/*
 * Tells which countries are in a set: the named sets come from fixed tables, the teacher's list
 * from a settings text that is parsed again at each question. In both cases a number counts only
 * when ContinentOf gives it a continent. Parsing and writing the list both leave it increasing and
 * without repeats, which the binary search in InCountrySet relies on.
 */
#include "data/country_sets.h"

#include <algorithm>
#include <array>

#include "data/country_set_table.h"
#include "data/settings.h"
#include "data/state.h"
#include "platform/texts.h"

namespace data {

CountrySet ChosenSet() { return static_cast<CountrySet>(SettingNumber(Setting::kCountrySet)); }

std::string CountrySetName(CountrySet s) {
  using platform::TextId;
  switch (s) {
    case CountrySet::kContinents: return {};
    case CountrySet::kSpanishSpeaking: return platform::Text(TextId::kSetSpanishSpeaking);
    case CountrySet::kEuropeanUnion: return platform::Text(TextId::kSetEuropeanUnion);
    case CountrySet::kLatinAmerica: return platform::Text(TextId::kSetLatinAmerica);
    case CountrySet::kLargest: return platform::Text(TextId::kSetLargest);
    case CountrySet::kMyList: return platform::Text(TextId::kSetMyList);
  }
  return {};
}

std::string CountrySetName() { return CountrySetName(ChosenSet()); }

std::string CountrySetShortName(CountrySet s) {
  using platform::TextId;
  switch (s) {
    case CountrySet::kSpanishSpeaking: return platform::Text(TextId::kSetSpanishSpeakingShort);
    case CountrySet::kLatinAmerica: return platform::Text(TextId::kSetLatinAmericaShort);
    case CountrySet::kLargest: return platform::Text(TextId::kSetLargestShort);
    // Sets without a short text of their own fall back to the full name, so a new set with a long
    // name needs a case here.
    default: return CountrySetName(s);
  }
}

std::span<const int> NamedSetMembers(CountrySet s) {
  switch (s) {
    case CountrySet::kSpanishSpeaking: return set_table::kSpanishSpeaking;
    case CountrySet::kEuropeanUnion: return set_table::kEuropeanUnion;
    case CountrySet::kLatinAmerica: return set_table::kLatinAmerica;
    case CountrySet::kLargest: return set_table::kLargest;
    default: return {};
  }
}

bool InCountrySet(CountrySet s, int country) {
  if (ContinentOf(country) == 0) return false;
  if (s == CountrySet::kMyList) {
    const std::vector<int> list = MyList();
    return std::binary_search(list.begin(), list.end(), country);
  }
  // kContinents has no table: its span is empty, the search finds nothing and the answer is false.
  const std::span<const int> members = NamedSetMembers(s);
  return std::find(members.begin(), members.end(), country) != members.end();
}

std::vector<int> ParseCountryList(std::string_view text) {
  // One flag per country number sorts the list and drops repeats in one go: "22, 10 22" sets flags
  // 10 and 22 and gives {10, 22}.
  std::array<bool, kCountries + 1> in{};
  for (size_t i = 0; i < text.size();) {
    if (text[i] < '0' || text[i] > '9') {
      ++i;
      continue;
    }
    int n = 0;
    // The cap keeps a long run of digits from overflowing int, as even 10000 * 10 + 9 fits.
    // ContinentOf must give 0 for a capped number, because n indexes the flags next.
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) n = std::min(n * 10 + (text[i] - '0'), 10000);
    if (ContinentOf(n) != 0) in[static_cast<size_t>(n)] = true;
  }
  std::vector<int> list;
  for (int k = 1; k <= kCountries; ++k)
    if (in[static_cast<size_t>(k)]) list.push_back(k);
  return list;
}

std::string CountryListText(std::span<const int> countries) {
  std::vector<int> list;
  for (int k : countries)
    if (ContinentOf(k) != 0) list.push_back(k);
  // Sorting comes first because unique only drops equal neighbours: {22, 10, 22} becomes "10 22".
  std::sort(list.begin(), list.end());
  list.erase(std::unique(list.begin(), list.end()), list.end());
  std::string t;
  for (int k : list) t += (t.empty() ? "" : " ") + std::to_string(k);
  return t;
}

std::vector<int> MyList() { return ParseCountryList(SettingText(Setting::kMyList)); }
void SetMyList(std::span<const int> countries) { SetSettingText(Setting::kMyList, CountryListText(countries)); }

}  // namespace data
