#include "quiz/question_window.h"

#include <string>

#include "data/state.h"
#include "platform/cp850.h"
#include "platform/sound.h"
#include "quiz/question.h"
#include "toolkit/input.h"
#include "toolkit/screen.h"
#include "toolkit/window.h"

namespace quiz {

WindowOutcome RunQuestionWindow(const QuestionTurn& turn) {
  if (data::state().sound.musicActive && platform::SoundStatus(platform::kMusicDevice))
    platform::SoundStop(platform::kMusicDevice);
  const std::string title = platform::Utf8ToCp850("Preguntas sobre el país");
  // The figures under the window are those of when it opened; a drag
  // shows the current ones.
  const toolkit::Repaint figures = [&] {
    toolkit::MouseHide();
    turn.drawFiguresUnder();
    toolkit::MouseShow();
  };
  const auto frame = [&] {
    return toolkit::WindowFrame(77, 33, 241, 166, title, turn.background, turn.windowBlock, figures);
  };
  WindowOutcome out;
  toolkit::BeginDrawingPass();  // the window
  toolkit::SetFocusGroup(1);
  for (;;) {
    if (frame()) return out;
    // Prepare and draw.
    toolkit::BeginDrawingPass();
    if (!turn.mayAsk()) {
      toolkit::MouseShow();
      out.end = WindowEnd::kTurnOver;
      return out;
    }
    const Question q = PrepareQuestion(turn.who, turn.country, turn.background);
    if (q.category == 0) {
      out.end = WindowEnd::kNothingLeft;
      return out;
    }
    // Answer.
    AnswerPress press = AnswerPass(turn.who, q.category);
    toolkit::EndDrawingPass();
    while (!press.Any()) {
      if (frame()) return out;
      press = AnswerPass(turn.who, q.category);
    }
    // Judge and result.
    toolkit::SetFocusGroup(1);
    const Verdict verdict = Judge(press, turn.who, q);
    const ResultEnd result = ShowResult(verdict, turn.who, q, turn.background);
    turn.drawFiguresAround();
    out.answered = true;
    if (result == ResultEnd::kClosed) return out;
  }
}

}  // namespace quiz
