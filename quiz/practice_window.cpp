/*
 * Asks a list of logged questions again until each has been answered right or the player stops,
 * and counts the right answers. Each question leaves the front of a queue and its stored answers
 * go into the shared answer table, from which the drawing, button and result code reads them. A
 * wrong one rejoins the back with its answers moved. The questions run in the order given, so a
 * caller wanting a new order uses Reshuffled first.
 */
#include "quiz/practice_window.h"

#include <algorithm>
#include <deque>
#include <string>

#include "data/state.h"
#include "platform/platform.h"
#include "platform/texts.h"
#include "quiz/participant.h"
#include "quiz/question.h"
#include "quiz/state.h"
#include "toolkit/buttons.h"
#include "toolkit/frames.h"
#include "toolkit/message_window.h"
#include "toolkit/screen.h"
#include "toolkit/window.h"

namespace quiz {
namespace {

// 0..n-1.
int Draw(int n) { return std::clamp(static_cast<int>(platform::Floor(platform::Random() * n)), 0, n - 1); }

// The three answer buttons as the game's answer pass draws them, without
// the joker: nothing is passed here.
AnswerPress AnswersPass(int category) {
  const AnswerTable& a = state().answers;
  const int c = std::clamp(category, 0, data::CategoryCount());
  std::array<std::string, 4> captions;
  for (int i = 1; i <= 3; ++i) captions[static_cast<size_t>(i)] = toolkit::CentreText(a[i][c], 27);
  const std::array<size_t, 4> hot = AnswerHotLetters(captions);
  AnswerPress press;
  // The buttons stand at 80, 97 and 114, the same steps AnswerButtonBox uses; MarkAnswers would
  // draw beside them if only one of the two changed.
  for (int i = 1; i <= 3; ++i)
    press.answer[static_cast<size_t>(i)] =
        toolkit::TextButton(4, 80 + 17 * (i - 1), captions[static_cast<size_t>(i)], data::state().sound.buttonSound,
                            {hot[static_cast<size_t>(i)], std::to_string(i)});
  return press;
}

}  // namespace

std::vector<AskedQuestion> MissedQuestions(const JourneyLog& log) {
  std::vector<AskedQuestion> out;
  // Jokers count as missed too. A question missed twice in the log is kept twice, and a later
  // right answer does not remove it.
  for (const AskedQuestion& q : log)
    if (q.outcome != Outcome::kRight) out.push_back(q);
  return out;
}

std::vector<AskedQuestion> Reshuffled(std::vector<AskedQuestion> questions) {
  const int n = static_cast<int>(questions.size());
  for (int i = n - 1; i > 0; --i) std::swap(questions[static_cast<size_t>(i)], questions[static_cast<size_t>(Draw(i + 1))]);
  for (AskedQuestion& q : questions) {
    const std::string right = q.RightAnswer();
    // Slot 0 is unused, so the swap partner is 1 + Draw(i): 1..3 for slot 3, then 1..2 for slot 2.
    for (int i = 3; i > 1; --i) std::swap(q.answers[static_cast<size_t>(i)], q.answers[static_cast<size_t>(1 + Draw(i))]);
    // The right answer is found again by its text, since the swaps do not track positions.
    for (int i = 1; i <= 3; ++i)
      if (q.answers[static_cast<size_t>(i)] == right) q.rightPosition = i;
    q.chosenPosition = 0;
  }
  return questions;
}

int RunPracticeWindow(const std::vector<AskedQuestion>& missed, platform::Image& background,
                      platform::Image& windowBlock) {
  const toolkit::ScreenGuard outer;
  const std::string& title = platform::Text(platform::TextId::kPracticeTitle);
  const std::string& sound = data::state().sound.buttonSound;
  const auto frame = [&] { return toolkit::WindowFrame(71, 33, 247, 166, title, background, windowBlock); };
  std::deque<AskedQuestion> left(missed.begin(), missed.end());
  // The record the result reads: no jokers are at stake here.
  Participant nobody;
  int right = 0;
  toolkit::BeginDrawingPass();  // the window
  toolkit::SetFocusGroup(1);
  while (!left.empty()) {
    if (frame()) return right;
    toolkit::BeginDrawingPass();  // the question
    AskedQuestion asked = left.front();
    left.pop_front();
    const int c = std::clamp(asked.category, 0, data::CategoryCount());
    // This overwrites the category's column in the table the game itself uses; it must happen
    // before DrawQuestion and AnswersPass.
    for (int i = 1; i <= 3; ++i) state().answers[i][c] = asked.answers[static_cast<size_t>(i)];
    const Question q{.category = asked.category, .rightPosition = asked.rightPosition, .country = asked.country};
    DrawQuestion(q);
    const auto stop = [&] {
      return toolkit::TextButton(4, 14, toolkit::CentreCaption(platform::Text(platform::TextId::kPracticeStop), 8), sound,
                                 {std::string::npos, ""});
    };
    // The answers first, so the focus ring starts on the first as in the game.
    AnswerPress press = AnswersPass(q.category);
    bool stopped = stop();
    toolkit::EndDrawingPass();
    while (!press.Any() && !stopped) {
      if (frame()) return right;
      press = AnswersPass(q.category);
      stopped = stop();
    }
    // Stop wins over an answer pressed in the same pass: that answer is neither judged nor
    // counted.
    if (stopped) {
      toolkit::CloseBox(background, true);
      return right;
    }
    toolkit::SetFocusGroup(1);
    Verdict v;
    // Judge is not used here because it would score the answer and add it to a log. With the joker
    // fixed to false, only right or wrong can come out.
    v.outcome = JudgeOutcome(press.answer[1], press.answer[2], press.answer[3], q.rightPosition, false);
    v.practice = true;
    if (v.outcome == Outcome::kWrong) v.chosen = ChosenPosition(press);
    if (v.outcome == Outcome::kRight) {
      // Counted before the result is shown, so closing the window on the result still keeps this
      // answer.
      ++right;
    } else {
      // Missed again: it comes back after the others, its answers moved.
      left.push_back(Reshuffled({asked}).front());
    }
    if (ShowResult(v, nobody, q, background) == ResultEnd::kClosed) return right;
  }
  toolkit::CloseBox(background, true);
  return right;
}

}  // namespace quiz
