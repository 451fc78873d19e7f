// The origin list of the options screen: the names of the countries of the
// admitted continents in country-number order, the same order as the game's
// country list, so a stored origin position names the same country there.
// The list box shows them in alphabetical order.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "data/state.h"

namespace options {

// The continents' switches of a configuration, in table order, as 0 (off) or 1 (on).
std::array<int16_t, data::kContinentTable.size()> ContinentFlags(const data::Config& c);

// Rebuilds the list in state() from the country names for the configuration's
// continents; all marks 0. Returns the list length.
int BuildOriginList(const data::Config& c);
// Whether the list was built for the countries the configuration and the
// chosen country set admit now (a swap of continents is a change too).
bool OriginListIsFor(const data::Config& c);
int OriginListLength();
// The row of the shown (alphabetical) list that holds list position p (1
// when p is not in the list), and the list position shown on row r.
int OriginRow(int position);
int OriginAtRow(int row);
// The name at list position p, "" outside the list.
std::string OriginName(int position);

}  // namespace options
