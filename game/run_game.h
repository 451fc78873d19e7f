// A game from "Jugar": the character selection, the country list of the
// enabled continents, and the turns of the participants, cycle after cycle,
// each after the next-participant screen, until nobody can go on.
#pragma once

namespace game {

void RunGame();

// The next-participant screen for p of n participants ("Tu turno" for one),
// until "CONTINUAR".
void ShowNextParticipant(int p, int n);

}  // namespace game
