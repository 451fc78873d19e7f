#include "options/origin_list.h"

#include "options/state.h"

namespace options {

std::array<int16_t, 5> ContinentFlags(const data::Config& c) {
  std::array<int16_t, 5> f{};
  for (int i = 0; i < 5; ++i) f[i] = data::On(c.flags[11 + i]) ? 1 : 0;
  return f;
}

int BuildOriginList(const data::Config& c) {
  State& s = state();
  const auto& names = data::state().countryNames;
  s.originList.assign(1, std::string());
  for (int k = 1; k <= data::kCountries; ++k)
    if (data::CountryAdmitted(c, k)) s.originList.push_back(names[k]);
  s.originMarks.assign(s.originList.size(), 0);
  s.listContinents = ContinentFlags(c);
  return OriginListLength();
}

bool OriginListIsFor(const data::Config& c) { return ContinentFlags(c) == state().listContinents; }

int OriginListLength() {
  const auto& list = state().originList;
  return list.empty() ? 0 : static_cast<int>(list.size()) - 1;
}

std::string OriginName(int position) {
  if (position < 1 || position > OriginListLength()) return {};
  return state().originList[position];
}

}  // namespace options
