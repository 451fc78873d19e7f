/*
 * Holds the one State the layers share and answers which categories, continents and countries a
 * Config admits. A country leads to its continent code, the code to a flag's place in the Config,
 * and the flag to on or off; a chosen country set takes the place of that whole path. Clamping
 * alters only the value returned, never the Config.
 */
#include "data/state.h"

#include <algorithm>

#include "data/country_sets.h"

namespace data {

State& state() {
  static State s;
  return s;
}

void ResetState() { state() = State{}; }

int ContinentOf(int country) {
  if (country < 1 || country > kCountries) return 0;
  return kContinents[country - 1] - '0';
}

int ContinentFlag(int code) {
  for (const Continent& k : kContinentTable)
    if (k.code == code) return k.configSlot;
  return 0;
}

bool AnyCategoryOn(const Config& c) {
  for (int k = 1; k <= CategoryCount(); ++k)
    if (CategoryOn(c, k)) return true;
  return false;
}

bool CategoryOn(const Config& c, int category) {
  const Category* k = FindCategory(category);
  if (k == nullptr) return false;
  // A category's switch is a CONFIG.DAT flag when its place is 1..15; place 0 sends the question
  // to its setting, and any other place counts as off.
  if (k->configSlot >= slot::kFirstFlag && k->configSlot <= slot::kLastFlag)
    return On(c.flags[static_cast<size_t>(k->configSlot)]);
  return k->configSlot == 0 && k->setting != Setting::kCount && SettingOn(k->setting);
}

bool ContinentOn(const Config& c, int code) {
  int flag = ContinentFlag(code);
  return flag != 0 && On(c.flags[flag]);
}

bool CountryAdmitted(const Config& c, int country) {
  const CountrySet set = ChosenSet();
  if (set != CountrySet::kContinents) return InCountrySet(set, country);
  return ContinentOn(c, ContinentOf(country));
}

std::vector<int> AdmittedCountries(const Config& c) {
  if (ChosenSet() == CountrySet::kMyList) return MyList();
  std::vector<int> list;
  for (int k = 1; k <= kCountries; ++k)
    if (CountryAdmitted(c, k)) list.push_back(k);
  return list;
}

int OriginPosition(const Config& c, int listLength) {
  // An empty list would make the upper bound 0, below the lower one, which std::clamp does not
  // allow; hence at least 1.
  return std::clamp<int>(c.origin, 1, std::max(1, listLength));
}
int PortChoice(const Config& c) { return std::clamp<int>(c.portChoice, 1, 4); }
int InterruptChoice(const Config& c) { return std::clamp<int>(c.interruptChoice, 1, 6); }
int DmaChoice(const Config& c) { return std::clamp<int>(c.dmaChoice, 1, 3); }

}  // namespace data
