// "Repasar fallos": the questions a participant missed (answered wrong or
// passed with a joker) asked again in the question window, in a new order
// and with their answers in new places, with the same verdicts and "Ver
// respuesta" as in the game but for no money and no points. A question
// missed again comes back later; the window closes when each has been
// answered right once, or by "Seguir", its close box or Esc. Nothing of the
// participant's record changes.
#pragma once
#include <vector>

#include "platform/kit/kit.h"
#include "quiz/journey_log.h"

namespace quiz {

// The missed questions of a log, in the order asked.
std::vector<AskedQuestion> MissedQuestions(const JourneyLog& log);

// The questions in a new order, each with its answers in new places (the
// right position follows its answer); drawn with platform::Random.
std::vector<AskedQuestion> Reshuffled(std::vector<AskedQuestion> questions);

// Runs the window over the screen (background: what it covers) until every
// question has been answered right once or the player stops. Returns how
// many were answered right.
int RunPracticeWindow(const std::vector<AskedQuestion>& missed, platform::Image& background,
                      platform::Image& windowBlock);

}  // namespace quiz
