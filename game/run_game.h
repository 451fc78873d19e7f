// A game from "Jugar": the character selection, the country list of the
// enabled continents, and the turns of the participants, cycle after cycle,
// each after the next-participant screen, until nobody can go on.
#pragma once
#include <vector>

#include "data/state.h"

namespace game {

void RunGame();

// The country numbers of the continents enabled in config, in increasing
// number: the game's country list (the options screen offers the same list
// for the origin). Country 87 belongs to no continent and is never in it.
std::vector<int> CountryListFor(const data::Config& config);

// Builds the country list and its names from the configuration and sets
// up participants 1..n for a new game. The names and characters of records
// 1..n are kept.
void StartGame(int n);

// Whether participant p may still take turns.
bool Active(int p);

// The next-participant screen for p, until "CONTINUAR".
void ShowNextParticipant(int p);

// The character selection: fills name and character of records 1..count and
// returns count (0..4), or -1 when left with the exit button.
int SelectCharacters();

// One turn of participant p of n: the turn screen, the question window and
// the travel panel. Returns 1 when p left the game with the exit button.
int PlayTurn(int p, int n);

}  // namespace game
