/*
 * Turns the configuration's admitted countries into the origin list, held in the shared options
 * state. BuildOriginList must run first, and again once OriginListIsFor returns false. The other
 * functions then convert between a position in game order and a row in alphabetical order.
 */
#include "options/origin_list.h"

#include "data/collation.h"
#include "options/state.h"

namespace options {

std::array<int16_t, 5> ContinentFlags(const data::Config& c) {
  std::array<int16_t, 5> f{};
  for (size_t i = 0; i < f.size(); ++i) f[i] = data::On(c.flags[data::kContinentTable[i].configSlot]) ? 1 : 0;
  return f;
}

int BuildOriginList(const data::Config& c) {
  State& s = state();
  const auto& names = data::state().countryNames;
  // Blank slot 0 makes positions and rows count from 1, so position p is listCountries[p - 1].
  s.originList.assign(1, std::string());
  s.listCountries = data::AdmittedCountries(c);
  for (int k : s.listCountries) s.originList.push_back(names[k]);
  s.originMarks.assign(s.originList.size(), 0);
  // Needs originList complete, since OriginListLength counts it.
  s.originOrder = data::SpanishOrder(s.originList, OriginListLength());
  s.originRows.assign(s.originList.size(), std::string());
  for (size_t r = 1; r < s.originOrder.size(); ++r) s.originRows[r] = s.originList[static_cast<size_t>(s.originOrder[r])];
  return OriginListLength();
}

bool OriginListIsFor(const data::Config& c) { return data::AdmittedCountries(c) == state().listCountries; }

int OriginListLength() {
  const auto& list = state().originList;
  return list.empty() ? 0 : static_cast<int>(list.size()) - 1;
}

// If rows 1 to 3 hold positions 3, 1, 2, position 1 gives row 2; an unknown position gives row 1.
int OriginRow(int position) {
  const auto& order = state().originOrder;
  for (size_t r = 1; r < order.size(); ++r)
    if (order[r] == position) return static_cast<int>(r);
  return 1;
}

// Inverse of OriginRow; a row out of range comes back unchanged.
int OriginAtRow(int row) {
  const auto& order = state().originOrder;
  return row >= 1 && row < static_cast<int>(order.size()) ? order[static_cast<size_t>(row)] : row;
}

std::string OriginName(int position) {
  if (position < 1 || position > OriginListLength()) return {};
  return state().originList[position];
}

}  // namespace options
