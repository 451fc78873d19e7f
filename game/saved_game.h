// The journey in play saved into VIAJE.DAT (data/saved_journey.h) and
// brought back: the participants with their logs and open questions, the
// country list, the random generator, whose turn it is, and the settings
// that shaped the journey when it began.
#pragma once
#include <string>

#include "data/saved_journey.h"

namespace game {

// What a turn under way has done (the values a turn starts afresh with).
struct TurnSoFar {
  int questions = 0;
  bool answered = false, shown = false, exhausted = false;
};

// After the turn of p (0: before the first), the next one to come.
void SaveAfterTurn(int p);
// During the turn of p, as far as it has gone.
void SaveDuringTurn(int p, const TurnSoFar& sofar);
// The turn of p played out and its end (the records, the answers) to show:
// the records file's mark now tells later whether the points were offered.
void SaveTurnEnding(int p, bool leaving, bool journeyEnded);

// Whether the points of a turn saved as ending are still to be offered:
// the records file is as it was when it was saved.
bool RecordStillOwed(const std::string& recordsMark);

// Puts a loaded journey into play: the game state, the random generator,
// and the settings it began with in place of those of the options (kept
// aside until EndSavedSettings).
void PutIntoPlay(const data::SavedJourney& j);
// The options' settings back in play after a journey that was brought back.
void EndSavedSettings();

}  // namespace game
