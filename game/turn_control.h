// One participant's turn.
#pragma once

namespace game {

// One turn of participant p of n: the turn screen, the question window and
// the travel panel. Returns 1 when p left the game with the exit button.
int PlayTurn(int p, int n);

}  // namespace game
