// "Tus respuestas": the list of every question one participant was asked
// in the game, from the journey log: the country and category, the answer
// given, the right answer, a tick or a cross, and "Acertaste N de M".
// It follows the end of a participant's journey and the results screen
// opens it again. "Repasar fallos" asks the missed questions again
// (quiz/practice_window.h).
#pragma once
#include <string>
#include <vector>

#include "quiz/journey_log.h"

namespace game {

// The two lines of one entry, in code page 850: "KENIA - Capitales", and
// the answer given ("(comodín)" for a joker) with the right answer.
struct ReviewEntry {
  std::string heading;
  std::string yours, right;
  bool tick = false;  // answered right
};
ReviewEntry ReviewLine(const quiz::AskedQuestion& q);
// The score line: "Acertaste 3 de 5" (or that nothing was answered).
std::string ReviewScore(const quiz::JourneyLog& log);

// The screen for participant p until "CONTINUAR" or Esc; scrolls by the
// arrow boxes, the track, the wheel and the arrow, page and end keys.
void ShowReview(int p);

}  // namespace game
