#include "quiz/question_window.h"

#include <string>

#include "data/state.h"
#include "platform/sound/sound.h"
#include "platform/texts.h"
#include "quiz/question.h"
#include "toolkit/input.h"
#include "toolkit/screen.h"
#include "toolkit/window.h"

namespace quiz {

WindowOutcome RunQuestionWindow(const QuestionTurn& turn) {
  if (data::state().sound.musicActive && platform::SoundStatus(platform::kMusicDevice))
    platform::SoundStop(platform::kMusicDevice);
  const std::string& title = platform::Text(platform::TextId::kQuestionTitle);
  // The figures under the window are those of when it opened; a drag
  // shows the current ones.
  const toolkit::Repaint figures = [&] {
    toolkit::MouseHide();
    turn.drawFiguresUnder();
    toolkit::MouseShow();
  };
  const auto frame = [&] {
    return toolkit::WindowFrame(71, 33, 247, 166, title, turn.background, turn.windowBlock, figures);
  };
  WindowOutcome out;
  toolkit::BeginDrawingPass();  // the window
  toolkit::SetFocusGroup(1);
  for (;;) {
    if (frame()) return out;
    toolkit::BeginDrawingPass();  // the question
    // Prepare.
    if (!turn.mayAsk()) {
      toolkit::MouseShow();
      out.end = WindowEnd::kTurnOver;
      return out;
    }
    const Question q = PrepareQuestion(turn.who, turn.country);
    if (q.category == 0) {
      ShowNothingLeft(turn.who, turn.background);
      out.end = WindowEnd::kNothingLeft;
      return out;
    }
    // Draw: the question, then its buttons in the first answer pass.
    DrawQuestion(q);
    AnswerPress press = AnswerPass(turn.who, q.category);
    toolkit::EndDrawingPass();
    // Answer.
    while (!press.Any()) {
      // Under the question, until an answer clears the panel.
      if (press.jokerRefused) toolkit::WindowTextLine(platform::Text(platform::TextId::kJokerRefused), 52);
      if (frame()) return out;
      press = AnswerPass(turn.who, q.category);
    }
    // Judge.
    toolkit::SetFocusGroup(1);
    const Verdict verdict = Judge(press, turn.who, q);
    // Result.
    const ResultEnd result = ShowResult(verdict, turn.who, q, turn.background);
    turn.drawFiguresAround();
    out.answered = true;
    if (result == ResultEnd::kClosed) return out;
  }
}

}  // namespace quiz
