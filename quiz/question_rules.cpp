/*
 * Decides questions without drawing anything. Open is the one test of a category, and both the
 * count and the draw use it, so they agree on what is left. ScoreAnswer changes the participant's
 * record; the other functions just read it.
 */
#include "quiz/question_rules.h"

#include "data/state.h"
#include "platform/platform.h"
#include "quiz/answer_choices.h"

namespace quiz {
namespace {

bool Open(const Participant& p, const std::array<bool, 11>& askable, int c) {
  return data::CategoryOn(data::state().config, c) && !p.categoryDone[c] && askable[c];
}

int Left(const Participant& p, const std::array<bool, 11>& askable) {
  int left = 0;
  for (int c = 1; c <= kCategories; ++c) left += Open(p, askable, c);
  return left;
}

}  // namespace

int ChooseCategory(const Participant& p, const std::array<bool, 11>& askable) {
  if (Left(p, askable) == 0) return 0;
  // Can end because Left has found an open category; without that check it would spin for ever. A
  // Random() of 0.37 gives Floor(4.7) = 4, and the draw is repeated if 4 is not open.
  for (;;) {
    const int c = platform::Floor(platform::Random() * kCategories + 1);
    if (Open(p, askable, c)) return c;
  }
}

int CategoriesLeft(const Participant& p, int country) { return Left(p, AskableCategories(country)); }

Outcome JudgeOutcome(int answer1, int answer2, int answer3, int rightPosition, int joker) {
  if (joker) return Outcome::kJoker;
  const bool right = (answer1 && rightPosition == 1) || (answer2 && rightPosition == 2) ||
                     (answer3 && rightPosition == 3);
  return right ? Outcome::kRight : Outcome::kWrong;
}

bool ScoreAnswer(Participant& p, int category, Outcome outcome) {
  if (outcome == Outcome::kWrong) {
    // The category is not marked done, so it can be drawn again in this country.
    ++p.failures;
    return false;
  }
  if (category >= 1 && category <= kCategories) p.categoryDone[category] = 1;
  ++p.rightAnswers;
  // The sum must stay below 99999: 99748 becomes 99998, while 99749 stays as it is.
  const bool paid = p.money + kMoneyPerAnswer < kMoneyCap;
  if (paid) p.money += kMoneyPerAnswer;
  p.points = std::min(p.points + kPointsPerAnswer, kMostPoints);
  if (outcome == Outcome::kJoker) --p.jokers;
  return paid;
}

bool HasOpenQuestion(const Participant& p, int country) {
  return p.openCategory >= 1 && p.openCategory <= kCategories && p.openCountry == country;
}


}  // namespace quiz
