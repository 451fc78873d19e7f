// One participant's turn.
#pragma once
#include <string>

#include "game/saved_game.h"

namespace game {

// One turn of participant p of n: the turn screen, the question window and
// the travel panel. Says whether p left the game with the exit button.
enum class TurnEnd { kPlayed,
                     kLeftGame };
// A turn brought back from a saved journey goes on from sofar. The journey
// is saved when the turn is over, and when the window is closed during it.
TurnEnd PlayTurn(int p, int n, const TurnSoFar& sofar = {});

// The end of a turn that ended the participant's game, as a saved journey
// brings it back: the notice of why, the points offered to the records
// (only shown when recordOwed is false: they were offered before the
// journey was cut short), the participant's answers.
void FinishParticipant(int p, bool leaving, bool journeyEnded, bool recordOwed);
// The same over the participant's turn screen built anew, for a journey
// brought back at that point.
void FinishSavedTurn(int p, bool leaving, bool journeyEnded, bool recordOwed);

}  // namespace game
