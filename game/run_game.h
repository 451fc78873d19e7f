// A game from "Jugar": the character selection, the country list of the
// enabled continents, and the turns of the participants, cycle after cycle,
// each after the next-participant screen, until nobody can go on.
#pragma once

namespace game {

void RunGame();

// The journey saved in VIAJE.DAT, from where it was saved, with the
// settings it began with; a damaged one is set aside and a notice says the
// journey cannot go on.
void ContinueJourney();

// The next-participant screen for p of n participants ("Tu turno" for one),
// until "CONTINUAR".
void ShowNextParticipant(int p, int n);

}  // namespace game
