// The question window's flow, one question after another until the window
// closes or the turn must end:
//   prepare  the next question (or the one left open here) and its answers
//   draw     the question's drawing pass: its lines, its voice, its buttons
//   answer   passes of the joker and the answer buttons until one is pressed
//   judge    right, wrong or joker, scored
//   result   the verdict with "Ok" (and "Ver respuesta") until one ends it
// The steps are in quiz/question.h; the turn around the window tells it when
// no more questions may be asked and redraws the figures beside it.
#pragma once
#include <functional>

#include "platform/kit/kit.h"
#include "quiz/participant.h"

namespace quiz {

struct QuestionTurn {
  Participant& who;
  int country;                   // where who is, a country number
  platform::Image& background;   // what the window covers
  platform::Image& windowBlock;  // the window itself while it is dragged
  // Before each question: whether the turn allows one more. A question
  // left open comes back through here too.
  std::function<bool()> mayAsk;
  // The figures beside the window: under it while it is dragged, and around
  // it after an answer has changed them.
  std::function<void()> drawFiguresUnder;
  std::function<void()> drawFiguresAround;
};

enum class WindowEnd {
  kClosed,       // by its close box or Esc; the turn goes on
  kNothingLeft,  // nothing left to ask in this country; the window closed itself
  kTurnOver,     // the turn allows no more questions; the window is left open
};
struct WindowOutcome {
  WindowEnd end = WindowEnd::kClosed;
  bool answered = false;  // a question was judged
};

// Opens the question window over the turn screen and runs it.
WindowOutcome RunQuestionWindow(const QuestionTurn& turn);

}  // namespace quiz
