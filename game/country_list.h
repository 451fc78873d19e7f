// The country list of a game and the participants at its start.
#pragma once
#include <vector>

#include "data/state.h"

namespace game {

// The country numbers the game takes (data::AdmittedCountries: the chosen
// set's, or the continents enabled in config), in increasing number: the
// game's country list (the options screen offers the same list for the
// origin). Country 87 belongs to no continent and is never in it.
std::vector<int> CountryListFor(const data::Config& config);

// Builds the country list and its names from the configuration and sets
// up participants 1..n for a new game. The names and characters of records
// 1..n are kept.
void StartGame(int n);

// Whether participant p may still take turns.
bool Active(int p);

}  // namespace game
