// One participant's turn.
#pragma once

namespace game {

// One turn of participant p of n: the turn screen, the question window and
// the travel panel. Says whether p left the game with the exit button.
enum class TurnEnd { kPlayed,
                     kLeftGame };
TurnEnd PlayTurn(int p, int n);

}  // namespace game
